#include "game/streamer/streamer_game.h"

namespace ringlight::inline vantora {
namespace {

const ComponentType<StreamerGame> streamerGameType;

}  // namespace
}  // namespace ringlight::inline vantora

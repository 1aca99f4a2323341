#include "screens/furniture/room_view.h"

namespace ringlight::RoomView {

bool current() {
    return false;
}

Vec2 preview(const ProgressData*) {
    return Vec2{0};
}

}  // namespace ringlight::RoomView

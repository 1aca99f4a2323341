/*
 * Plays one named state at a time, each a set of tracks applied at a shared time. readElement
 * collects the states from XML, and onLoaded checks the names they refer to and binds their tracks
 * to nodes. After that crossFade switches state at once, without a blend, and update moves the
 * time on and poses the tracks.
 */
#include "engine/effects/animator.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <stdexcept>

#include "engine/templates/template_source.h"

namespace ringlight {
namespace {

const ComponentType<Animator> animatorType;

template <class T>
void readAttribute(const pugi::xml_node& element, const char* name, T& value) {
    // A missing attribute leaves the value as it was, so defaults set beforehand stand.
    if (const auto attribute = element.attribute(name)) parseValue(attribute.value(), value);
}

void readTracks(const pugi::xml_node& element, std::vector<NodeTrack>& tracks) {
    Ease ease = Ease::InOutSine;
    readAttribute(element, "ease", ease);
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "node" || name == "ease" || name == kSourceAttribute) continue;
        // Any other attribute names something to animate, so one element with two of them gives
        // two tracks that share a node and an ease.
        tracks.emplace_back(element.attribute("node").value(), name, attribute.value(), ease);
    }
}

}  // namespace

bool Animator::readElement(const pugi::xml_node& element) {
    if (std::string_view(element.name()) != "State") return false;
    State& state = states_.emplace_back();
    for (const pugi::xml_node& track : element.children("Track")) readTracks(track, state.tracks);
    for (const NodeTrack& track : state.tracks) state.length = std::max(state.length, track.length());
    readAttribute(element, "name", state.name);
    readAttribute(element, "next", state.next);
    readAttribute(element, "loop", state.loop);
    // Read after the tracks so that a written length wins: tracks of 0.4 and 0.7 give 0.7, but a
    // length of 1 makes it 1.
    readAttribute(element, "length", state.length);
    return true;
}

void Animator::onLoaded() {
    // Looked up only for the exception, so a misspelt name fails at loading and not in the middle
    // of play.
    if (!defaultState.empty()) stateNamed(defaultState);
    for (State& state : states_) {
        if (!state.next.empty()) stateNamed(state.next);
        for (NodeTrack& track : state.tracks) {
            track.bind(node());
            // A copy may have been taken in the middle of a move.
            track.rest();
        }
    }
}

const Animator::State& Animator::stateNamed(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found == states_.end()) throw std::runtime_error(fmt::format("the animator has no state \"{}\"", name));
    return *found;
}

void Animator::crossFade(std::string_view state) {
    const State& wanted = stateNamed(state);
    // Asking again for a looping state lets it play on; one that does not loop starts over.
    if (&wanted == current_ && wanted.loop) return;
    // The old tracks go to rest before the new pose, or they would overwrite it wherever both
    // states move the same thing.
    leave();
    current_ = &wanted;
    time_ = 0;
    pose();
}

std::string_view Animator::currentState() const {
    return current_ ? current_->name : std::string_view();
}

void Animator::onEnable() {
    if (!current_ && !defaultState.empty()) crossFade(defaultState);
}

void Animator::update() {
    if (!current_) return;
    const State& state = *current_;
    // Tested before time moves, so the frame that passes the end is still posed: with a length of
    // 0.5, 0.49 goes to 0.51, is posed, and then holds.
    const bool holding = time_ > state.length;
    if (holding) return;

    time_ += Time::delta();
    // Keeps the overshoot, so 0.51 in a loop of 0.5 goes on at 0.01. The result stays below the
    // length, so such a loop does not go on to its next state.
    if (state.loop && state.length > 0) time_ = std::fmod(time_, state.length);
    if (time_ >= state.length && !state.next.empty()) {
        crossFade(state.next);
    } else {
        pose();
    }
}

void Animator::leave() {
    if (const State* left = std::exchange(current_, nullptr)) {
        for (const NodeTrack& track : left->tracks) track.rest();
    }
}

void Animator::pose() const {
    for (const NodeTrack& track : current_->tracks) track.apply(time_);
}

}  // namespace ringlight

// The base of everything that can be pointed at safely and that owns work: routines, tweens and subscriptions.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>

namespace ringlight {

class Routine;
class Tween;

using Action = std::function<void()>;

/// Whatever an object starts through these functions ends when the object does.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Runs the routine up to its first wait, then a step each frame.
    void startRoutine(Routine routine);
    void stopRoutines();

    /// Calls once after that much game time, also while the object is inactive.
    void callAfter(float seconds, Action action);
    void cancelDelayedCalls();

    Tween& tween(float from, float to, float seconds, std::function<void(float)> apply);
    /// Stops this object's own tweens where they are. A node and each of its components are different objects.
    void killTweens();

    /// Hears every `raise` of a Message, also while inactive. The handler takes the message or nothing.
    template <class Message, class Handler>
    void subscribe(Handler handler) {
        listen(typeid(Message), [handler]([[maybe_unused]] const void* message) mutable {
            if constexpr (std::is_invocable_v<Handler&>) {
                handler();
            } else {
                handler(Message(*static_cast<const Message*>(message)));
            }
        });
    }
    template <class Message>
    void unsubscribe() {
        stopListening(typeid(Message));
    }
    void unsubscribeAll();

    /// Expires with the object.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

private:
    void listen(std::type_index type, std::function<void(const void*)> handler);
    void stopListening(std::type_index type);

    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

[[noreturn]] void throwEmptyRef();

/// A checked handle: it does not own its object and reads as empty once that is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : object_(&object), lifetime_(object.lifetime()) {}
    Ref(T* object) : object_(object) {
        if (object) lifetime_ = object->lifetime();
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (lifetime_.expired()) throwEmptyRef();
        return *object_;
    }
    explicit operator bool() const { return !lifetime_.expired(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace ringlight

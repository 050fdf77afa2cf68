#pragma once

namespace rt {

// A key that only T can make. A method that takes Badge<T> is public in the language but callable
// only from T, which names its caller in the signature instead of widening a friend list:
// `scene.run_late_updates({})` compiles inside Runtime and nowhere else.
template<typename T>
class Badge {
public:
    using Type = T;

private:
    friend T;
    constexpr Badge() = default;

    Badge(Badge const&) = delete;
    Badge& operator=(Badge const&) = delete;
    Badge(Badge&&) = delete;
    Badge& operator=(Badge&&) = delete;
};

}

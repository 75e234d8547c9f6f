#pragma once
// A child window of the main window that is made the first time it is used:
// start-up builds only what the first picture shows, and a dialog the player
// never opens costs nothing.

#include <functional>
#include <utility>

namespace quendle {

template <class T>
class MadeOnFirstUse {
public:
    MadeOnFirstUse() = default;
    // `make` returns the new window, owned by its Qt parent.
    explicit MadeOnFirstUse(std::function<T*()> make) : make_(std::move(make)) {}

    T* get() {
        if (made_ == nullptr && make_) made_ = make_();
        return made_;
    }
    T* operator->() { return get(); }
    T& operator*() { return *get(); }
    bool Made() const { return made_ != nullptr; }

private:
    std::function<T*()> make_;
    T* made_ = nullptr;
};

}  // namespace quendle

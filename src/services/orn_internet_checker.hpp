#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Says whether a network is there. Each scene that offers a rewarded ad carries one.
class Orn_InternetChecker : public Component {
public:
    static inline Held<Orn_InternetChecker> instance;

    /// Whether the device is attached to a network. Nothing is sent, so it may be asked every frame.
    bool Method1() const;
    /// Whether a public host name resolves. It blocks until the resolver answers.
    bool Method2() const;

private:
    void on_create() override { instance = this; }
};

}  // namespace nw

#pragma once

#include "engine/core/component.hpp"

namespace nw {

/// Lights the scene in which a game begins by the brightness option, and takes the banner away.
class GameStartManager : public Component {
public:
    static void describe(Schema<GameStartManager>& schema);

    void Brightness_Check();

private:
    void on_start() override;
};

/// Lights the scene in which a game ends by the brightness option, and reports that it was reached.
class GameEndManager : public Component {
public:
    static void describe(Schema<GameEndManager>& schema);

    void Brightness_Check();

private:
    void on_start() override;
};

}  // namespace nw

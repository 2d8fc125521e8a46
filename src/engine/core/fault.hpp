#pragma once

#include <stdexcept>

namespace nw {

/// Something the game or its data got wrong: an unset reference, a bad index, a broken asset.
/// The engine catches it around each handler and routine step, logs it and goes on with the next.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nw

#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.hpp"

namespace nw {

/// The back end's way with failures: the step is given up, the failure is logged as a warning behind `heading`, and the
/// game goes on with what it had. False when that happened.
template <class Step>
bool attempt(std::string_view heading, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        log::warning("{}{}", heading, failure.what());
        return false;
    }
}

}  // namespace nw

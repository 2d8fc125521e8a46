/*
 * Answers from the device: its network state, or a lookup of the configured probe host.
 */
#include "services/orn_internet_checker.hpp"

#include "engine/host/host.hpp"

namespace nw {

bool Orn_InternetChecker::Method1() const { return device().reachability() != platform::Reachability::None; }

bool Orn_InternetChecker::Method2() const { return device().resolves(config().network.probe_host); }

}  // namespace nw

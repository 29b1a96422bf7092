#pragma once
// Asks the home router to forward the game's UDP port while this machine
// hosts: UPnP IGD first, else NAT-PMP, the whole attempt within
// PORT_ATTEMPT_MS on a thread of its own, so that neither a window nor the
// host's loop waits for a router. The port is renewed before each lease
// ends and removed when the mapper goes; a host that dies leaves it open
// only until its lease runs out.

#include "net/portmapping.h"
#include "net/routerprotocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

struct TPortMapperConfig {
    std::uint16_t port = 0;
    std::int32_t lease_s = PORT_LEASE_S;
    std::int32_t attempt_ms = PORT_ATTEMPT_MS;
    // Told of the first answer and of every change after it (a lease that
    // lapsed, a new public address), on the mapper's thread: it must not
    // call the mapper. Never called once the mapper is stopped.
    std::function<void(const TPortMapping&)> changed;
};

// The ways of asking, in the order tried.
using TRouterProtocols = std::vector<std::unique_ptr<TRouterProtocol>>;
// UPnP IGD, then NAT-PMP.
TRouterProtocols HomeRouterProtocols();

class TPortMapper {
public:
    TPortMapper(const TPortMapperConfig& config, TRouterProtocols protocols = HomeRouterProtocols());
    // Removes the mapping. Waits for that a little (REMOVE_WAIT_MS), as a
    // router on the home network answers at once; a router that does not
    // is left to the thread, which ends on its own.
    ~TPortMapper();
    TPortMapper(const TPortMapper&) = delete;
    TPortMapper& operator=(const TPortMapper&) = delete;

    // What the router said; nothing while it is being asked.
    std::optional<TPortMapping> Result() const;
    // Begins removing the mapping and returns at once (the destructor then
    // waits less).
    void Stop();

    static constexpr std::int32_t REMOVE_WAIT_MS = 1000;

private:
    // What the thread works on: its own share, as it may outlive the mapper.
    struct TState;
    std::shared_ptr<TState> state;
    std::thread worker;
};

#pragma once

#include "engine/base/App.h"
#include "engine/base/Clock.h"

#include <memory>
#include <optional>
#include <string_view>

namespace quorin {

/// The game's log lines are of no interest to a fuzz target, and would slow each run.
class Silence final : public LogSink {
public:
    void Write(Severity, std::string_view) override {}
};

/// Makes the process's one `App`, silent and on a stepped clock, for every input to share.
inline void StartQuietApp(std::optional<App>& app,
                          std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>()) {
    app.emplace(AppSetup{.clock = std::move(clock), .log = std::make_shared<Silence>(), .seed = 1});
}

} // namespace quorin

#include "analytics/log.h"

#include <fmt/format.h>

#include <mutex>

#include "analytics/plexa_logger.h"

namespace analytics {

namespace {

struct Slot {
    std::mutex mutex;
    std::shared_ptr<ILogger> logger = std::make_shared<PlexaLogger>();
};

/// Never destroyed, since workers that nobody stopped may still log during exit().
Slot& TheSlot() {
    static Slot& slot = *new Slot;
    return slot;
}

void Write(void (ILogger::*operation)(std::string_view, LogObject), std::string_view prefix,
           std::string_view log, LogObject obj) {
    try {
        if (const auto logger = Log::Logger()) {
            ((*logger).*operation)(log, obj);
        } else {
            fmt::print("{}{}{}\n", prefix, log, obj.value_or(""));
        }
    } catch (const std::exception&) {
        // There is nowhere left to report that logging failed.
    }
}

}  // namespace

std::shared_ptr<ILogger> Log::Logger() {
    const std::scoped_lock lock(TheSlot().mutex);
    return TheSlot().logger;
}

void Log::SetLogger(std::shared_ptr<ILogger> logger) {
    const std::scoped_lock lock(TheSlot().mutex);
    TheSlot().logger = std::move(logger);
}

void Log::Error(std::string_view log, LogObject obj) {
    Write(&ILogger::Error, "[Error] ", log, obj);
}

void Log::Warn(std::string_view log, LogObject obj) {
    Write(&ILogger::Warn, "[Warn] ", log, obj);
}

void Log::Info(std::string_view log, LogObject obj) {
    Write(&ILogger::Info, "[Info] ", log, obj);
}

void Log::Debug(std::string_view log, LogObject obj) {
    Write(&ILogger::Debug, "[Debug] ", log, obj);
}

}  // namespace analytics

/*
 * Sends each line to the one shared log: to the sink of the current capture, or to stderr when
 * none is set.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace velor {
namespace {

struct Log {
    // Recursive, so that a sink may itself log on the same thread without a deadlock.
    std::recursive_mutex mutex;
    LogCapture::Sink sink;
};

Log& theLog() {
    static Log log;
    return log;
}

void write(std::string_view line, bool missing) {
    Log& log = theLog();
    const std::lock_guard lock(log.mutex);
    if (log.sink) {
        log.sink(line, missing);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

LogCapture::Sink exchangeSink(LogCapture::Sink sink) {
    const std::lock_guard lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

}  // namespace

void logLine(std::string_view line) {
    write(line, false);
}

void logMissing(std::string_view kind, std::string_view name) {
    write(formatText("missing or damaged %s: %s", kind, name), true);
}

LogCapture::LogCapture(Sink sink) : previous_(exchangeSink(std::move(sink))) {}

LogCapture::~LogCapture() {
    // Puts back what the constructor took out, so nested captures must end in reverse order.
    exchangeSink(std::move(previous_));
}

}  // namespace velor

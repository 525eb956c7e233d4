#pragma once

#include "platform/Errors.h"

namespace quorvex {

void LogUnhandled(const std::exception& error);

/// Runs a callback of the game so that its failure is logged and the frame goes on. Only a `FileError` gets through.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const FileError&) {
        throw;
    } catch (const std::exception& error) {
        LogUnhandled(error);
    }
}

} // namespace quorvex

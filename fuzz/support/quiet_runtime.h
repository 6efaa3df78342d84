#pragma once
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "fuzz/support/fuzz_folder.h"

namespace fuzz {

// A fresh runtime over the fuzz folder with the engine log silenced, for one input.
class QuietRuntime {
public:
    QuietRuntime() : runtime_({.dataDir = FuzzFolder::DataDir(), .contentDir = FuzzFolder::ContentDir()}) {}

    engine::Runtime& runtime() { return runtime_; }

private:
    // Declared first so it outlives the runtime and also catches what the runtime logs as it ends.
    engine::LogCapture quiet_;
    engine::Runtime runtime_;
};

}  // namespace fuzz

#include <gtest/gtest.h>

#include "engine/core/missing_receivers.h"

namespace {
// Every test runs with the switch on: a message or delayed call that reaches no method, and that no
// LogCapture expects, fails the test that sent it with the class and method named.
const bool kSwitchedOn = (engine::MissingReceivers::SwitchOn([](const std::string& miss) { ADD_FAILURE() << miss; }),
                          true);
}  // namespace

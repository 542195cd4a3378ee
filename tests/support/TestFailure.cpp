// The test failures of the support code in the GoogleTest program.
#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

namespace dunaro::testing {

void failTest(const std::string& message) { ADD_FAILURE() << message; }

}  // namespace dunaro::testing

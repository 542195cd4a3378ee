// The test failures of the support code in the Qt Test programs.
#include <QTest>

#include "support/ScriptedDialogs.h"

namespace dunaro::testing {

void failTest(const std::string& message) { QTest::qFail(message.c_str(), __FILE__, __LINE__); }

}  // namespace dunaro::testing

#pragma once
// Golden texts: a report or file compared byte for byte with a reviewed copy under tests/data/.
//
// To regenerate after an intended change, run the tests with DUNARO_UPDATE_GOLDEN=1 set: the file
// is rewritten and the test is skipped to say so. Review the change with `git diff tests/data/`
// before committing it.
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace dunaro::testing {

inline void expectMatchesGolden(const std::string& text, const std::string& relativePath) {
    const std::string path = std::string(DUNARO_TEST_DATA_DIR) + "/" + relativePath;
    if (std::getenv("DUNARO_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        GTEST_SKIP() << "golden text rewritten: " << path << "; review it with git diff";
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "missing " << path << "; run with DUNARO_UPDATE_GOLDEN=1 to create it";
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(text, golden.str()) << "differs from " << path;
}

}  // namespace dunaro::testing

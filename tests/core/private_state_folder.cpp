// Saves keep their journals and working copies in the user's state folder: the tests give
// them a folder of their own, never the one of whoever runs them.

#include <cstdlib>

#include <gtest/gtest.h>

#include "tags_test_support.h"

namespace
{
class PrivateStateFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_folder = std::make_unique<tagtest::ScratchDir>();
        setenv("XDG_STATE_HOME", m_folder->Path().c_str(), 1);
    }
    void TearDown() override { m_folder.reset(); }

private:
    std::unique_ptr<tagtest::ScratchDir> m_folder;
};

const ::testing::Environment* const privateStateFolder = ::testing::AddGlobalTestEnvironment(new PrivateStateFolder);
}  // namespace

// What every core test process sets up as the programs do at their start: file names kept
// byte for byte, and a state folder of its own for the journals and working copies of saves
// (never the one of whoever runs the tests).

#include <cstdlib>

#include <gtest/gtest.h>

#include "core/app/file_name_encoding.h"
#include "tags_test_support.h"

namespace
{
class CoreTestEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        UseLosslessFileNames();
        m_stateFolder = std::make_unique<tagtest::ScratchDir>();
        setenv("XDG_STATE_HOME", m_stateFolder->Path().c_str(), 1);
    }
    void TearDown() override { m_stateFolder.reset(); }

private:
    std::unique_ptr<tagtest::ScratchDir> m_stateFolder;
};

const ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new CoreTestEnvironment);
}  // namespace

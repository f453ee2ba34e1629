#include <gtest/gtest.h>

#include "core/app/config.h"

TEST(Config, ReadsDefaultForMissingKey)
{
    EXPECT_EQ(ConfigReadLong(wxS("/nothing/here"), 42), 42);
}

#pragma once
// The demo folder in a temporary directory with a main data module on its shop and back-office databases.
#include "core/MainDM.h"
#include "demo/DemoData.h"
#include "support/TempDir.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace tourformstest {

class TavlonDemo : public ::testing::Test {
protected:
    TavlonDemo()
    {
        demo::prepareDemoFolder(dir.path());
        dm = std::make_unique<core::TmDM>(QStringList{}, dir.path());
    }

    testsupport::TempDir dir;
    std::unique_ptr<core::TmDM> dm;
};

} // namespace tourformstest

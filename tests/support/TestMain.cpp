#include "Platform/Foundation/LogCategories.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    vistrel::test::isolateUserFolders();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Vistrel");
    // Tests read the diagnostic lines the application keeps quiet.
    vistrel::enableDiagnosticLogging();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

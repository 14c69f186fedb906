/*
 * Runs GoogleTest suites under a QApplication, with user folders redirected before it is created.
 */
#include "support/TestEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    vistrel::test::isolateUserFolders();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vistrel");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

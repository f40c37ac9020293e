/*
 * Runs the GoogleTest suites under one QApplication, which forms prepares before the first test.
 */
#include "forms/application.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    forms::prepareApplication(app);
    return RUN_ALL_TESTS();
}

// Runs the drawing and figure tests inside one GUI application object, without widgets.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  QGuiApplication Application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

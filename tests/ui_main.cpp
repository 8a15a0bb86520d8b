// Runs the window and dialog tests inside one application object.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  QApplication Application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

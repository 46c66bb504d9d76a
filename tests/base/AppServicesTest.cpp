/*
 * Checks that background and foreground callbacks run once per change, whatever an earlier
 * callback throws, and that the current services can be replaced by fresh ones.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/AppServices.h"
#include "platform/base/Diagnostics.h"

using namespace platform;

TEST(AppServicesTest, BackgroundCallbacksRunOncePerChangeEvenWhenOneThrows) {
  AppServices services;
  std::vector<std::string> log;
  std::vector<std::string> errors;
  setUncaughtHandler([&](std::exception_ptr e) { errors.push_back(describe(e)); });
  services.onBackground([] { throw std::runtime_error("broken"); });
  services.onBackground([&] { log.push_back("background"); });
  services.onForeground([&] { log.push_back("foreground"); });
  services.enterBackground();
  services.enterBackground();
  services.enterForeground();
  services.enterForeground();
  // The handler refers to a local vector, so it is removed before the test ends.
  setUncaughtHandler(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"background", "foreground"}));
  EXPECT_EQ(errors, std::vector<std::string>{"broken"});
}

TEST(AppServicesTest, ACallbackAddedDuringAChangeWaitsForTheNextOne) {
  AppServices services;
  int late = 0;
  // The outer callback runs on both background changes and adds a counter each time. The one added
  // in the second change has to wait, so the count is 1 and not 2.
  services.onBackground([&] { services.onBackground([&] { ++late; }); });
  services.enterBackground();
  EXPECT_EQ(late, 0);
  services.enterForeground();
  services.enterBackground();
  EXPECT_EQ(late, 1);
}

TEST(AppServicesTest, FreshServicesOnlyRecordTheRequests) {
  AppServices::setCurrent(nullptr);
  AppServices& services = AppServices::current();
  EXPECT_FALSE(services.quitRequested());
  services.setFullScreenInteractive(true);
  services.quit();
  EXPECT_TRUE(services.fullScreenInteractive());
  EXPECT_TRUE(services.quitRequested());
  // Drops the services that were asked to quit, so later tests do not inherit the request.
  AppServices::setCurrent(nullptr);
  EXPECT_FALSE(AppServices::current().quitRequested());
}

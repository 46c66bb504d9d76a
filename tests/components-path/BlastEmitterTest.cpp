/*
 * Fires bursts of particles and follows them through flight, fade and removal by stepping a test
 * clock. The motion comes from tweens kept in the shared platform::Tweens::main(), so the fixture
 * resets the clock before and after each test. Several tests cut a burst short, by a second blast,
 * by destroy or by letting go of the emitter, and then run the clock past the longest flight to
 * show that nothing is left running. The last tests read single pixels of the particle bitmaps to
 * check their shape and blur.
 */
#include "core/display/particles/BlastEmitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "TimeSupport.h"
#include "core/display/particles/FireflyFactory.h"
#include "core/display/particles/FireflyParticle.h"
#include "core/utils/RandomSource.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweens.h"

namespace gr::vop {
namespace {

using testing::advanceBy;

class BlastEmitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::resetClock();
    // A fixed seed gives the same flights and colours on each run, so the bounds and colour counts
    // below do not vary by chance.
    RandomSource::seed(20261227);
  }
  void TearDown() override { testing::resetClock(); }

  // Makes an emitter of radius 40.5 with 20 particles a burst and puts it on the stage. Colour 0
  // asks for a colour of its own for each particle.
  std::shared_ptr<BlastEmitter> tracingBurst(unsigned color = 0) {
    auto emitter = std::make_shared<BlastEmitter>(40.5, 20, color);
    stage->addChild(emitter);
    return emitter;
  }

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
};

/** The colour of a particle's opaque centre, for particles drawn with blur 255. */
unsigned centreColour(const Particle& particle) {
  const auto& image = *particle.bitmapData();
  // getPixel32 holds the alpha in the top byte, which the mask removes.
  return image.getPixel32(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}

TEST_F(BlastEmitterTest, BlastEmitsItsCountOfParticlesCentredOnTheOrigin) {
  auto emitter = tracingBurst();
  emitter->blast();
  ASSERT_EQ(emitter->numChildren(), 20);
  ASSERT_EQ(emitter->getParticles().size(), 20u);
  // The radius is cut to a whole number, 40, and places the particles at -40 so that they centre
  // on the emitter. The bitmap keeps the full radius: 2 * 40.5 = 81.
  EXPECT_EQ(emitter->getParticleRadius(), 40);
  for (const auto& particle : emitter->getParticles()) {
    EXPECT_EQ(particle->parent(), emitter.get());
    EXPECT_EQ(particle->x(), -40);
    EXPECT_EQ(particle->y(), -40);
    ASSERT_TRUE(particle->bitmapData());
    EXPECT_EQ(particle->bitmapData()->width(), 81);
    EXPECT_EQ(particle->bitmapData()->height(), 81);
  }
}

TEST_F(BlastEmitterTest, ParticlesFlyWithinTheirTargetsAndAreGoneAfterTheFade) {
  auto emitter = tracingBurst();
  emitter->blast();
  // Weak pointers let the particles be freed as usual; holding them here would hide whether the
  // emitter lets them go.
  std::vector<std::weak_ptr<Particle>> burst(emitter->getParticles().begin(), emitter->getParticles().end());
  bool moved = false;
  // Flights last under 1 s and fades 0.3 s.
  for (int frame = 0; frame < 32; ++frame) {
    // 32 steps of about 41.7 ms make 1333 ms, just past the longest flight and fade of 1300 ms.
    // The bounds are the start at -40 give or take 200.
    advanceBy(1000.0 / 24);
    for (const auto& particle : emitter->getParticles()) {
      EXPECT_GE(particle->x(), -240);
      EXPECT_LE(particle->x(), 160);
      EXPECT_GE(particle->y(), -240);
      EXPECT_LE(particle->y(), 160);
      moved = moved || particle->x() != -40;
    }
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(emitter->numChildren(), 0);
  EXPECT_TRUE(emitter->getParticles().empty());
  for (const auto& weak : burst) {
    auto particle = weak.lock();
    // A freed particle needs no check; one still held elsewhere must have left the emitter and
    // given up its bitmap.
    if (!particle) continue;
    EXPECT_EQ(particle->parent(), nullptr);
    EXPECT_EQ(particle->bitmapData(), nullptr);
  }
}

TEST_F(BlastEmitterTest, AParticleFadesOutAfterItsFlight) {
  auto emitter = tracingBurst();
  std::shared_ptr<Particle> particle = emitter->emit();
  EXPECT_EQ(emitter->getParticles().back(), particle);
  double lastAlpha = 1;
  bool faded = false;
  for (int frame = 0; frame < 32 && particle->parent(); ++frame) {
    advanceBy(1000.0 / 24);
    EXPECT_LE(particle->alpha(), lastAlpha);
    lastAlpha = particle->alpha();
    // An alpha strictly between 0 and 1 has to be seen, or a particle that vanished at once would
    // pass as well.
    faded = faded || (lastAlpha < 1 && lastAlpha > 0);
  }
  EXPECT_TRUE(faded);
  EXPECT_EQ(particle->parent(), nullptr);
  EXPECT_FALSE(platform::Tweens::main().isTweening(particle.get()));
}

TEST_F(BlastEmitterTest, ASecondBlastEndsTheFirstAtOnce) {
  auto emitter = tracingBurst();
  emitter->blast();
  // 200 ms is early enough for the first burst still to be in the air.
  advanceBy(200);
  // A copy of the list, since the next blast replaces the emitter's own.
  std::vector<std::shared_ptr<Particle>> first = emitter->getParticles();
  ASSERT_FALSE(first.empty());
  emitter->blast();
  // 20 and not 40: the first burst is removed at once instead of fading out beside the second.
  EXPECT_EQ(emitter->numChildren(), 20);
  EXPECT_EQ(emitter->getParticles().size(), 20u);
  for (const auto& old : first) {
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(old->bitmapData(), nullptr);
    EXPECT_FALSE(platform::Tweens::main().isTweening(old.get()));
  }
  advanceBy(1400);
  EXPECT_EQ(emitter->numChildren(), 0);
}

TEST_F(BlastEmitterTest, ABurstHoldsAHundredParticlesUnlessToldOtherwise) {
  // The emitter is not on a stage here, and blast works all the same. The radius 3.9 is cut to 3.
  auto emitter = std::make_shared<BlastEmitter>(3.9);
  EXPECT_EQ(emitter->getNumParticles(), 100);
  EXPECT_EQ(emitter->getParticleRadius(), 3);
  emitter->blast();
  EXPECT_EQ(emitter->numChildren(), 100);
}

TEST_F(BlastEmitterTest, TakesNoPointerInput) {
  auto emitter = tracingBurst();
  emitter->blast();
  EXPECT_FALSE(emitter->mouseEnabled());
  EXPECT_FALSE(emitter->mouseChildren());
  // The particles cover this point, as each reaches from -40 to 41 around the origin, yet the hit
  // goes through to the stage.
  EXPECT_EQ(stage->hitTarget(0, 0), stage);
}

TEST_F(BlastEmitterTest, DestroyEndsEveryParticleAndNoTweenFiresAfterIt) {
  auto emitter = tracingBurst();
  emitter->blast();
  std::vector<std::shared_ptr<Particle>> burst = emitter->getParticles();
  emitter->destroy();
  EXPECT_EQ(emitter->numChildren(), 0);
  EXPECT_TRUE(emitter->getParticles().empty());
  for (const auto& particle : burst) EXPECT_FALSE(platform::Tweens::main().isTweening(particle.get()));
  advanceBy(1400);
  for (const auto& particle : burst) {
    // The clock had not moved when destroy was called, so a tween left running would show here as
    // a changed place or alpha.
    EXPECT_EQ(particle->x(), -40);
    EXPECT_EQ(particle->alpha(), 1);
  }
}

TEST_F(BlastEmitterTest, AnEmitterReleasedMidFlightIsNeverCalledBack) {
  auto emitter = tracingBurst();
  emitter->blast();
  std::weak_ptr<BlastEmitter> weak = emitter;
  advanceBy(100);
  stage->removeChild(emitter.get());
  emitter.reset();
  // The stage and the local pointer have both let go, so this fails if a running tween keeps the
  // emitter alive. The clock then runs on to reach any callback that was left behind.
  EXPECT_TRUE(weak.expired());
  advanceBy(1400);
}

TEST_F(BlastEmitterTest, ColourZeroGivesEachParticleItsOwnColour) {
  auto emitter = std::make_shared<BlastEmitter>(10, 20, 0, 255);
  emitter->blast();
  std::set<unsigned> colours;
  for (const auto& particle : emitter->getParticles()) colours.insert(centreColour(*particle));
  // Colours are drawn at random and may repeat, so the test asks for more than 10 different ones
  // among 20 particles rather than 20.
  EXPECT_GT(colours.size(), 10u);
  EXPECT_FALSE(colours.contains(0xFFFFFF));
}

TEST_F(BlastEmitterTest, AGivenColourIsSharedByAllParticles) {
  auto emitter = std::make_shared<BlastEmitter>(10, 20, 0x336699, 255);
  emitter->blast();
  for (const auto& particle : emitter->getParticles()) EXPECT_EQ(centreColour(*particle), 0x336699u);
}

TEST(FireflyParticle, DrawsASoftDiscInATransparentSquare) {
  FireflyParticle soft(40.5, 0xFF0000, 0);
  const auto& image = *soft.bitmapData();
  ASSERT_EQ(image.width(), 81);
  EXPECT_EQ(image.getPixel32(0, 0), 0u);
  EXPECT_EQ(image.getPixel32(80, 80), 0u);
  // Without blur the disc fades linearly from its centre: half way out it is half opaque.
  const unsigned halfway = image.getPixel32(40 + 20, 40) >> 24;
  // 20 of 40.5 pixels out leaves 1 - 20 / 40.5, about 0.51 of 255 or 129; the margin of 8 takes up
  // rounding.
  EXPECT_NEAR(halfway, 128, 8);
  EXPECT_GT(image.getPixel32(40, 40) >> 24, 245u);
}

TEST(FireflyParticle, BlurKeepsTheInnerShareOpaque) {
  FireflyParticle hard(20, 0x00FF00, 255);
  const auto& image = *hard.bitmapData();
  ASSERT_EQ(image.width(), 40);
  EXPECT_EQ(image.getPixel32(20, 20), 0xFF00FF00u);
  EXPECT_EQ(image.getPixel32(20 + 15, 20), 0xFF00FF00u);
  EXPECT_EQ(image.getPixel32(0, 0), 0u);
  // Blur 128 of 255 keeps about half of the radius opaque, some 10 of 20 pixels: 8 pixels out is
  // still solid and 16 is already fading.
  FireflyParticle half(20, 0x0000FF, 128);
  EXPECT_EQ(half.bitmapData()->getPixel32(20 + 8, 20) >> 24, 0xFFu);
  EXPECT_LT(half.bitmapData()->getPixel32(20 + 16, 20) >> 24, 0xFFu);
}

TEST(FireflyFactory, MakesANewParticleEachTime) {
  FireflyFactory factory(5, 0x123456, 0);
  auto a = factory.getParticle();
  auto b = factory.getParticle();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->bitmapData()->width(), 10);
}

}  // namespace
}  // namespace gr::vop

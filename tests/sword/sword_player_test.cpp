// The character and its sword: the walking and motor rules, steering in the air, the growth
// table and its reset, and the hit sound's timing.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "sword/ControlUI.h"
#include "sword/SwordGameFixture.h"

class SwordPlay : public SwordGame {
protected:
    void SetUp() override {
        open();
        ui().Button_Clicked("Start");
        runFor(1.0);
        controls = &*controller().control;
    }
    eng::Rigidbody2D& body() { return *player().rigidBody; }
    eng::HingeJoint2D& hinge() { return *sword().sword_Joint; }
    eng::Rigidbody2D& swordBody() { return *hinge().gameObject().getComponent<eng::Rigidbody2D>(); }
    R57::ControlUI* controls = nullptr;
};

TEST_F(SwordPlay, TheMotorTurnsAtTheGivenDegreesWithHalfAsMuchTorqueAndZeroReleasesIt) {
    struct Case {
        bool left, right;
        bool motorOn;
        float speed, torque;
    };
    const Case cases[] = {
        {false, true, true, 500, 250},
        {true, false, true, -500, 250},
        {true, true, false, 0, 0},  // both held: released
        {false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        controls->SwordLeft = c.left;
        controls->SwordRight = c.right;
        frames(1);
        EXPECT_EQ(hinge().useMotor(), c.motorOn) << c.left << c.right;
        if (c.motorOn) {
            EXPECT_FLOAT_EQ(hinge().motor().motorSpeed, c.speed);
            EXPECT_FLOAT_EQ(hinge().motor().maxMotorTorque, c.torque);
        }
    }
    sword().SetMotorSpeed(-300);
    EXPECT_FLOAT_EQ(hinge().motor().maxMotorTorque, 150);
    // Driven for a while, the free spin reaches the motor's speed.
    controller().sword_Torque = 200;
    controls->SwordRight = true;
    runFor(1.0);
    EXPECT_NEAR(std::fabs(hinge().jointSpeed()), 200.0f, 5.0f);
}

TEST_F(SwordPlay, WalkingSetsTheSpeedEveryFrameAndBothButtonsStopTheCharacter) {
    controls->MoveRight = true;
    runFor(0.15);  // short of the first step
    EXPECT_FLOAT_EQ(body().velocity().x, 10.0f);
    EXPECT_FALSE(player().renderer->flipX);
    controls->MoveLeft = true;
    frames(2);
    EXPECT_FLOAT_EQ(body().velocity().x, 0.0f);
    EXPECT_EQ(player().moveDir, 0.0f);
    controls->MoveRight = false;
    frames(2);
    EXPECT_FLOAT_EQ(body().velocity().x, -10.0f);
    EXPECT_TRUE(player().renderer->flipX);
    EXPECT_TRUE(player().animator->getBool("Move"));
    // Control off: nothing is read, the flags and the motor stay as they were.
    controller().setUseControl(false);
    EXPECT_FALSE(shown("Canvas/GameView/Controls"));
    controls->MoveLeft = false;
    controls->MoveRight = true;
    frames(2);
    EXPECT_LT(body().velocity().x, -5.0f);  // still going left, as physics carries it
    EXPECT_EQ(player().moveDir, -1.0f);
    EXPECT_TRUE(controls->MoveRight);
}

TEST_F(SwordPlay, InTheAirTheCharacterIsSteeredOnlyWhileItsSwordTouchesSomething) {
    player().transform().setPosition({3, 8, 0});  // high above the start: falling
    frames(2);
    ASSERT_FALSE(player().isGrounded);
    sword().isHit = false;
    sword().hitSFXTimer = 0;
    const float before = body().velocity().x;
    player().Move(1);
    EXPECT_FLOAT_EQ(body().velocity().x, before);
    sword().isHit = true;
    player().Move(1);
    EXPECT_FLOAT_EQ(body().velocity().x, 10.0f);
    EXPECT_TRUE(player().animator->getBool("Air"));
}

TEST_F(SwordPlay, EachFormLengthensTheBladeAddsAQuarterKiloAndMovesTheSprite) {
    struct Form {
        int length;
        float scaleY;
        float spriteY;
    };
    const Form forms[] = {{1, 1.0f, 0.0f}, {2, 2.1f, 0.75f}, {3, 3.2f, 1.0f}, {4, 4.3f, 1.25f}, {5, 5.4f, 1.5f}};
    const float firstMass = swordBody().mass();
    for (const Form& f : forms) {
        SCOPED_TRACE(f.length);
        if (f.length > 1) {
            swordBody().transform().setLocalEulerAngles({0, 0, 70});
            sword().Grow();
        }
        EXPECT_EQ(sword().length, f.length);
        EXPECT_FLOAT_EQ(sword().sword_Collider->transform().localScale().y, f.scaleY);
        EXPECT_FLOAT_EQ(sword().sword_Renderer->transform().localPosition().y, f.spriteY);
        EXPECT_FLOAT_EQ(sword().sword_Renderer->transform().localPosition().x, 0.03f);
        EXPECT_EQ(sword().sword_Renderer->sprite, sword().sword_Sprites[static_cast<std::size_t>(f.length - 1)]);
        EXPECT_NEAR(swordBody().mass(), firstMass + 0.25f * static_cast<float>(f.length - 1), 1e-5f);
        EXPECT_EQ(sword().transform().localRotation(), eng::Quat::identity());
        // The centre of mass sits half way up the blade.
        EXPECT_NEAR(swordBody().centerOfMass().y, 0.45f * f.scaleY, 1e-3f);
    }
    EXPECT_TRUE(sword().isLastForm());
    sword().Grow();  // the last form: nothing changes
    EXPECT_EQ(sword().length, 5);
    EXPECT_NEAR(swordBody().mass(), firstMass + 1.0f, 1e-5f);

    // Resets keep the form, or return to the first; the mass never creeps up.
    for (int i = 0; i < 3; ++i) sword().Reset(false);
    EXPECT_EQ(sword().length, 5);
    EXPECT_NEAR(swordBody().mass(), firstMass + 1.0f, 1e-5f);
    for (int i = 0; i < 3; ++i) sword().Reset(true);
    EXPECT_EQ(sword().length, 1);
    EXPECT_FLOAT_EQ(sword().sword_Collider->transform().localScale().y, 1.0f);
    EXPECT_EQ(sword().sword_Renderer->transform().localPosition(), eng::Vec3(0.03f, 0, 0));
    EXPECT_EQ(sword().sword_Renderer->sprite, sword().sword_Sprites[0]);
    EXPECT_NEAR(swordBody().mass(), firstMass, 1e-5f);
}

TEST_F(SwordPlay, AGrownBladeReachesFurtherAtOnce) {
    // The blade's shape follows its object's scale before the next physics step.
    sword().Grow();
    sword().Grow();
    frames(2);
    const eng::Vec3 tip = sword().sword_End->transform().position();
    const eng::Vec3 hingeAt = sword().transform().position();
    EXPECT_NEAR(distance(tip, hingeAt), 0.9f * 3.2f, 1e-3f);
}

TEST_F(SwordPlay, OneHitSoundForContactsCloseTogetherAndAnotherAfterAQuietSpell) {
    const eng::Collision2D touch;
    R57::Sword& s = sword();
    runFor(1.0);  // whatever the blade touched at the start has gone quiet
    s.hitSFXTimer = 0;
    const int before = oneShots("SwordHit");
    s.onCollisionEnter2D(touch);
    EXPECT_TRUE(s.isHit);
    runFor(0.1);
    s.onCollisionEnter2D(touch);  // 0.1 s later: still within the delay
    EXPECT_EQ(oneShots("SwordHit"), before + 1);
    runFor(0.3);  // 0.3 s after the last contact
    EXPECT_FALSE(s.isHit);
    EXPECT_FALSE(s.sword_Particle->activeSelf());
    s.onCollisionEnter2D(touch);
    EXPECT_EQ(oneShots("SwordHit"), before + 2);
    EXPECT_TRUE(s.sword_Particle->activeSelf());
}

// A held sword button is one swing: the blade turns once round and then hangs free until the
// button is pressed again; and however the blade pushes, the character never goes faster
// than its bounds, so a swing vaults it and never hurls it.
TEST_F(SwordPlay, AHeldSwingTurnsTheBladeOnceRoundAndNeverHurlsTheCharacter) {
    const float from = hinge().jointAngle();
    controls->SwordRight = true;
    controls->MoveRight = true;
    float fastest = 0, steepest = 0;
    for (int i = 0; i < 180; ++i) {
        frames(1);
        fastest = std::max(fastest, std::fabs(body().velocity().x));
        steepest = std::max(steepest, body().velocity().y);
    }
    EXPECT_FALSE(hinge().useMotor()) << "the swing is over";
    EXPECT_LT(std::fabs(hinge().jointAngle() - from), 360.0f + 2 * 500.0f / 60.0f + 90.0f) << "once round, then free";
    EXPECT_LE(fastest, controller().max_Speed + 0.01f);
    EXPECT_LE(steepest, controller().max_RiseSpeed + 20.0f * 0.02f + 0.01f);
    controls->SwordRight = false;
    frames(1);
    controls->SwordRight = true;
    frames(1);
    EXPECT_TRUE(hinge().useMotor()) << "a new press, a new swing";
}

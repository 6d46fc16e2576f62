/*
 * Starts the core with neither a JNI backend nor a Java VM and checks which GL context it draws
 * into. With no context current, nativeInit makes an offscreen one, which a second start of the
 * same size reuses, a start of another size replaces and shutdown ends. A context that the host
 * made beforehand is used as it is and survives shutdown. The backend must be cleared and onLoad
 * called before nativeInit, and the frames run afterwards show that the game really reaches its
 * first screen.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <utility>

#include "GameFixture.h"
#include "app/CoreEntries.h"
#include "engine/Director.h"
#include "engine/HeadlessGL.h"
#include "engine/JniServices.h"
#include "engine/Renderer.h"

namespace {

constexpr int kWidth = 480, kHeight = 320;

class NativeInitContext : public testing_support::GameTest {
  protected:
    void loadWithoutHost() {
        engine::JniServices::instance().setBackend(nullptr);
        // A failed ASSERT leaves only this helper, so the test that called it still goes on to its
        // next line.
        ASSERT_EQ(core::onLoad(nullptr), core::kJniVersion);
    }
};

TEST_F(NativeInitContext, AHostWithoutAContextGetsTheCoresOwn) {
    ASSERT_FALSE(engine::HeadlessGL::isContextCurrent());
    loadWithoutHost();
    ASSERT_TRUE(core::nativeInit(kWidth, kHeight));
    EXPECT_TRUE(engine::HeadlessGL::isContextCurrent());
    // The screen is an offscreen framebuffer of ours, not the missing window's.
    EXPECT_NE(engine::Renderer::instance().screenFramebuffer(), 0u);
    frames(2);
    EXPECT_EQ(runningLayer(), "SplashActivity");

    core::shutdown();
    EXPECT_FALSE(engine::HeadlessGL::isContextCurrent());
}

TEST_F(NativeInitContext, TheCoresOwnContextOutlivesASecondStart) {
    loadWithoutHost();
    ASSERT_TRUE(core::nativeInit(kWidth, kHeight));
    unsigned screen = engine::Renderer::instance().screenFramebuffer();
    ASSERT_TRUE(core::nativeInit(kWidth, kHeight));
    EXPECT_EQ(engine::Renderer::instance().screenFramebuffer(), screen);
    frames(1);
    EXPECT_EQ(runningLayer(), "SplashActivity");
}

// The width and height of the colour buffer the game draws its screen into.
std::pair<int, int> screenBufferSize() {
    // Leaves this framebuffer and its colour renderbuffer bound. The size is read in two steps:
    // the framebuffer names its colour attachment, then that renderbuffer is asked for its width
    // and height.
    glBindFramebuffer(GL_FRAMEBUFFER, engine::Renderer::instance().screenFramebuffer());
    GLint colour = 0, width = 0, height = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(colour));
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &height);
    return {width, height};
}

TEST_F(NativeInitContext, ASecondStartOfAnotherSizeGetsAnOwnContextOfThatSize) {
    loadWithoutHost();
    ASSERT_TRUE(core::nativeInit(kWidth, kHeight));
    EXPECT_EQ(screenBufferSize(), std::make_pair(kWidth, kHeight));
    // The swapped size, 320 by 480, differs in both directions, so a buffer kept from the first
    // start would fail the next check.
    ASSERT_TRUE(core::nativeInit(kHeight, kWidth));
    EXPECT_EQ(screenBufferSize(), std::make_pair(kHeight, kWidth));
    frames(1);
    EXPECT_EQ(runningLayer(), "SplashActivity");
}

TEST_F(NativeInitContext, AHostsOwnContextIsKept) {
    gl = engine::HeadlessGL::create(kWidth, kHeight);
    ASSERT_TRUE(gl);
    // The host's framebuffer has to be set before the start, since the test expects nativeInit to
    // keep it as the screen.
    engine::Director::instance().setScreenFramebuffer(gl->framebuffer());
    loadWithoutHost();
    ASSERT_TRUE(core::nativeInit(kWidth, kHeight));
    EXPECT_EQ(engine::Renderer::instance().screenFramebuffer(), gl->framebuffer());

    core::shutdown();
    // Ending the game leaves the host's context alone.
    EXPECT_TRUE(engine::HeadlessGL::isContextCurrent());
}

}  // namespace

/*
 * Runs the JNI backend against a real Java VM and the static methods of a small probe class. The
 * VM is created once and shared by the fixture's tests, while each test gets its own backend and
 * collects the log lines it writes. Calls go through one helper that returns the value and sets a
 * success flag, so the tests can tell a call without a result from a call that failed. After each
 * of them the fixture checks that no Java exception is pending, which covers the failing lookups
 * and throwing methods too.
 */
#include <jni.h>

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/JavaJniBackend.h"
#include "engine/Log.h"

namespace {

constexpr const char* kProbe = "org/santasalon/probe/BackendProbe";

// One VM for the whole process: a JVM cannot be created twice.
class JavaJniBackendTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The suite's set-up runs again when the tests are repeated in one process, and the VM
        // from the first round is still there.
        if (vm_) return;
        std::string classPath = std::string("-Djava.class.path=") + BACKEND_PROBE_CLASSES;
        // The options only point at their text, so classPath must stay alive until
        // JNI_CreateJavaVM returns. The JNI checks print the warnings that the local reference
        // test looks for, and the last option stops the performance data file that another test
        // looks for.
        std::vector<JavaVMOption> options = {{const_cast<char*>(classPath.c_str()), nullptr},
                                             {const_cast<char*>("-Xcheck:jni"), nullptr},
                                             {const_cast<char*>("-XX:-UsePerfData"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = jint(options.size());
        args.options = options.data();
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm_, &env, &args), JNI_OK);
        // A JNIEnv belongs to one thread: this one is valid only on the thread that created the
        // VM, which also runs the tests.
        env_ = static_cast<JNIEnv*>(env);
    }

    void SetUp() override {
        ASSERT_NE(vm_, nullptr);
        backend_ = engine::makeJavaJniBackend(vm_);
        engine::setLogSink([this](const std::string& line) { logged_.push_back(line); });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture object, so it must be removed before the object
        // is destroyed, or the next log line would write into freed memory.
        engine::setLogSink(nullptr);
        // Whatever the backend did, nothing may be left pending for the host.
        EXPECT_FALSE(env_->ExceptionCheck());
    }

    engine::JniValue call(const char* name, const char* signature,
                          const std::vector<engine::JniValue>& args, bool& ok) {
        return backend_->callStatic({kProbe, name, signature}, args, ok);
    }

    bool loggedContaining(const std::string& text) const {
        for (const std::string& line : logged_)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    static JavaVM* vm_;
    static JNIEnv* env_;
    std::shared_ptr<engine::JniBackend> backend_;
    std::vector<std::string> logged_;
};

JavaVM* JavaJniBackendTest::vm_ = nullptr;
JNIEnv* JavaJniBackendTest::env_ = nullptr;

struct CallCase {
    const char* name;
    const char* signature;
    std::vector<engine::JniValue> args;
    // Left as {} it holds std::monostate, which stands for no value: what a void call and a failed
    // call both return.
    engine::JniValue result;
};

// The VM is never destroyed, so a performance data file of its own would outlive the test in
// /tmp, where the JVM puts it whatever TMPDIR says.
TEST_F(JavaJniBackendTest, LeavesNoPerformanceDataFile) {
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    // The JVM names the directory after the user and the file after the process id, so the test
    // looks for exactly the file that this process would have made.
    const std::string file =
        std::string("/tmp/hsperfdata_") + user->pw_name + "/" + std::to_string(getpid());
    EXPECT_FALSE(std::filesystem::exists(file)) << file;
}

TEST_F(JavaJniBackendTest, PassesEachArgumentTypeAndReturnsEachResultType) {
    // The last case declares a plain Object as its result: no value comes back, yet the call
    // counts as made. The float case uses 3.0 and 1.5, which are exact in binary, so comparing for
    // equality is sound.
    const std::vector<CallCase> cases = {
        {"negate", "(Z)Z", {true}, false},
        {"twice", "(I)I", {int32_t(-21)}, int32_t(-42)},
        {"half", "(F)F", {3.0f}, 1.5f},
        {"echo",
         "(Ljava/lang/String;)Ljava/lang/String;",
         {std::string("Grüße")},
         std::string("echo:Grüße")},
        {"mixed",
         "(IFZLjava/lang/String;)I",
         {int32_t(1), 2.4f, true, std::string("abc")},
         int32_t(106)},
        {"anything", "()Ljava/lang/Object;", {}, std::monostate{}},
    };
    for (const CallCase& c : cases) {
        bool ok = false;
        EXPECT_EQ(call(c.name, c.signature, c.args, ok), c.result) << c.name;
        EXPECT_TRUE(ok) << c.name;
    }
}

TEST_F(JavaJniBackendTest, TextBeyondTheBasicPlaneCrossesWhole) {
    const std::string santa = "Santa \U0001F385";
    bool ok = false;
    // "Santa " is six code points and the emoji is one, which makes 7. In Java's UTF-16 the emoji
    // takes two units, so a length in units would be 8, and JNI's modified UTF-8 does not encode
    // it as standard UTF-8 does.
    EXPECT_EQ(call("codePoints", "(Ljava/lang/String;)I", {santa}, ok), engine::JniValue(7));
    EXPECT_EQ(call("echo", "(Ljava/lang/String;)Ljava/lang/String;", {santa}, ok),
              engine::JniValue("echo:" + santa));
    EXPECT_TRUE(ok);
}

TEST_F(JavaJniBackendTest, AThreadItAttachesLeavesTheVmWhenItEnds) {
    bool ok = false;
    const engine::JniValue before = call("liveThreads", "()I", {}, ok);
    engine::JniValue during;
    // The join comes before during is read, so there is no race, and it also lets the thread
    // finish detaching. With n live threads before, the call inside sees n + 1 and the last call
    // sees n again.
    std::thread([&] { during = call("liveThreads", "()I", {}, ok); }).join();
    EXPECT_TRUE(ok);
    // std::get would throw if the first call had returned no number, so the type is checked first.
    ASSERT_TRUE(std::holds_alternative<int32_t>(before));
    EXPECT_EQ(during, engine::JniValue(std::get<int32_t>(before) + 1));
    EXPECT_EQ(call("liveThreads", "()I", {}, ok), before);
}

TEST_F(JavaJniBackendTest, AVoidCallReachesTheHost) {
    bool ok = false;
    call("remember", "(Ljava/lang/String;)V", {std::string("Image_Save.png")}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(call("last", "()Ljava/lang/String;", {}, ok),
              engine::JniValue(std::string("Image_Save.png")));
}

TEST_F(JavaJniBackendTest, FindsOnlyMethodsThatExistWithTheirSignature) {
    EXPECT_TRUE(backend_->hasStaticMethod({kProbe, "twice", "(I)I"}));
    // A failed lookup of a method or class raises a Java error in JNI, so each false answer here
    // also depends on the backend clearing it; TearDown checks that.
    EXPECT_FALSE(backend_->hasStaticMethod({kProbe, "twice", "(F)F"}));
    EXPECT_FALSE(backend_->hasStaticMethod({kProbe, "sendScreen", "(Ljava/lang/String;)V"}));
    EXPECT_FALSE(backend_->hasStaticMethod({"org/santasalon/NoSuchClass", "twice", "(I)I"}));
}

TEST_F(JavaJniBackendTest, SkipsACallThatCannotBeLookedUpOrPassed) {
    const std::vector<CallCase> cases = {
        {"missing", "()V", {}, {}},
        {"twice", "(I)I", {}, {}},                  // too few arguments
        {"twice", "(I)I", {std::string("2")}, {}},  // a text for a number
        {"negate", "(Z)Z", {int32_t(1)}, {}},       // a number for a bool
        {"twice", "(J)J", {int32_t(1)}, {}},        // a type the core does not pass
        {"twice", "I)I", {int32_t(1)}, {}},         // not a signature
    };
    for (const CallCase& c : cases) {
        // Starts as the opposite of what is expected, so a backend that never touched the flag
        // would fail the test.
        bool ok = true;
        EXPECT_EQ(call(c.name, c.signature, c.args, ok), c.result) << c.name << c.signature;
        EXPECT_FALSE(ok) << c.name << c.signature;
        // Checked for each case and not just at the end, because most JNI functions must not be
        // called while an exception is pending.
        EXPECT_FALSE(env_->ExceptionCheck()) << c.name << c.signature;
    }
}

TEST_F(JavaJniBackendTest, ClearsAndLogsWhatTheHostThrows) {
    bool ok = true;
    call("fail", "()V", {}, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(loggedContaining("threw java.lang.IllegalArgumentException: probe failure"));
}

TEST_F(JavaJniBackendTest, SurvivesAThrowableWhoseTextThrowsToo) {
    bool ok = true;
    // Two exceptions arise here, the method's own and the one thrown while its text is fetched.
    // Both must be cleared, and the log line falls back to a fixed text.
    EXPECT_EQ(call("failWithoutText", "()Ljava/lang/String;", {}, ok), engine::JniValue{});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(loggedContaining("threw (no text)"));
}

// The test thread never returns to Java, so whatever reference a call left behind would pile
// up here, over 120,000 calls; the JVM's JNI checks print a warning once they pass the frame's
// capacity.
TEST_F(JavaJniBackendTest, LeavesNoLocalReferenceBehind) {
    constexpr int kCalls = 10000;
    // The cases leave the backend by different routes: a void call, a text result, an ignored
    // object, a thrown exception, a refused argument and a failed lookup. Six cases, each with a
    // call and a lookup, over 10,000 rounds make the 120,000 calls.
    const std::vector<CallCase> cases = {
        {"remember", "(Ljava/lang/String;)V", {std::string("Image_Save.png")}, {}},
        {"echo",
         "(Ljava/lang/String;)Ljava/lang/String;",
         {std::string("x")},
         std::string("echo:x")},
        {"anything", "()Ljava/lang/Object;", {}, {}},
        {"fail", "()V", {}, {}},
        {"twice", "(I)I", {std::string("2")}, {}},
        {"missing", "()V", {}, {}},
    };
    // The VM prints its JNI warnings to standard output from native code, so the output of the
    // whole process is captured.
    testing::internal::CaptureStdout();
    for (int i = 0; i < kCalls; ++i) {
        for (const CallCase& c : cases) {
            bool ok = false;
            call(c.name, c.signature, c.args, ok);
            backend_->hasStaticMethod({kProbe, c.name, c.signature});
        }
    }
    // The checks look at the count when a JNI function returns.
    env_->ExceptionCheck();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.find("JNI local refs"), std::string::npos) << printed;
}

TEST(JavaJniBackend, NeedsAVirtualMachine) {
    // A plain TEST, since it needs no VM: without one the factory returns null instead of a
    // backend whose calls would all fail.
    EXPECT_EQ(engine::makeJavaJniBackend(nullptr), nullptr);
}

}  // namespace

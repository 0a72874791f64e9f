/*
 * Carries a single Java call through look-up, arguments, invocation and result. The constructor
 * does the look-up, and any step that fails leaves the object testing false, after which string
 * and the call methods return empty values without touching JNI. Callers may therefore chain them
 * without checking between. The object belongs to the thread that built it, because a JNIEnv is
 * valid on its own thread only.
 */
#include "common/JavaCall.h"

#include "common/JavaTarget.h"
#include "common/Utf16.h"
#include "stage/base/Log.h"
#include "stage/services/JavaVMHandle.h"

namespace zq {
namespace {

// Room for the class, the object, the arguments' strings and a returned string.
constexpr jint kLocalFrameCapacity = 16;

}  // namespace

JavaCall::JavaCall(const JavaTarget& target, Kind kind, const char* method, const char* signature)
    : kind_(kind), name_(method), signature_(signature) {
    env_ = stage::JavaVMHandle::attachedEnv();
    if (!env_) return;
    if (env_->PushLocalFrame(kLocalFrameCapacity) != JNI_OK) {
        clearedException("local frame");
        return;
    }
    framePushed_ = true;
    // An unregistered target ends here with method_ still null, which makes the call test false. A
    // static call needs only the class.
    if (!target.localRefs(env_, class_, object_, kind == Kind::Instance)) return;
    method_ = kind == Kind::Instance ? env_->GetMethodID(class_, method, signature)
                                     : env_->GetStaticMethodID(class_, method, signature);
    if (!method_) {
        // The failed look-up leaves NoSuchMethodError pending.
        clearedException("look-up");
        method_ = nullptr;
    }
}

JavaCall::~JavaCall() {
    // Popping a frame that was never pushed would discard the caller's references, hence the flag.
    if (framePushed_) env_->PopLocalFrame(nullptr);
}

bool JavaCall::clearedException(const char* what) {
    if (!env_->ExceptionCheck()) return false;
    env_->ExceptionClear();
    stage::platformLog(stage::LogPriority::Warn, "nineseats", "java %s of %s%s failed: exception cleared", what, name_,
                       signature_);
    return true;
}

// Goes through UTF-16 because NewStringUTF expects modified UTF-8, which encodes characters beyond
// U+FFFF differently. The length counts UTF-16 units: one such character is four bytes in UTF-8
// but two units here.
jstring JavaCall::string(std::string_view utf8) {
    if (!*this) return nullptr;
    const std::u16string text = utf8ToUtf16(utf8);
    jstring value = env_->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
    if (!value) {
        clearedException("string argument");
        failed_ = true;
    }
    return value;
}

void JavaCall::callVoid(std::initializer_list<jvalue> args) {
    if (!*this) return;
    if (kind_ == Kind::Instance) {
        env_->CallVoidMethodA(object_, method_, args.begin());
    } else {
        env_->CallStaticVoidMethodA(class_, method_, args.begin());
    }
    clearedException("call");
}

bool JavaCall::callBoolean(std::initializer_list<jvalue> args) {
    if (!*this) return false;
    const jboolean result = kind_ == Kind::Instance ? env_->CallBooleanMethodA(object_, method_, args.begin())
                                                    : env_->CallStaticBooleanMethodA(class_, method_, args.begin());
    // The result means nothing when the method threw, so the exception is tested before it is
    // read.
    if (clearedException("call")) return false;
    return result == JNI_TRUE;
}

std::string JavaCall::callString(std::initializer_list<jvalue> args) {
    if (!*this) return {};
    jobject result = kind_ == Kind::Instance ? env_->CallObjectMethodA(object_, method_, args.begin())
                                             : env_->CallStaticObjectMethodA(class_, method_, args.begin());
    if (clearedException("call")) return {};
    // The cast is unchecked, so the signature must name a String return. The characters are copied
    // out before the destructor's frame pop frees the reference.
    return readString(env_, static_cast<jstring>(result));
}

std::string JavaCall::readString(JNIEnv* env, jstring value) {
    if (!env || !value) return {};
    const jsize length = env->GetStringLength(value);
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    // GetStringRegion copies into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(value, 0, length, reinterpret_cast<jchar*>(text.data()));
    return utf16ToUtf8(text);
}

// jvalue is a union: the member set here and in the makers below must be the one the signature's
// letter calls for.
jvalue JavaCall::object(jobject value) {
    jvalue v;
    v.l = value;
    return v;
}

jvalue JavaCall::boolean(bool value) {
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    return v;
}

jvalue JavaCall::longValue(jlong value) {
    jvalue v;
    v.j = value;
    return v;
}

jvalue JavaCall::floatValue(float value) {
    jvalue v;
    v.f = value;
    return v;
}

}  // namespace zq

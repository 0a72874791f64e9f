#!/usr/bin/env bash
# Reads the game library's dynamic symbols: every JNI entry point the Java host calls is
# exported, and the engine is not inside it (its symbols are undefined here, resolved
# from the one shared engine library), so a program that uses both has one engine.
set -u
lib=$1
status=0
defined=$(nm -D --defined-only "$lib")
for name in JNI_OnLoad \
    Java_net_nineseats_StageRenderer_nativeInit \
    Java_net_nineseats_NineSeatsActivity_initServerHelper \
    Java_net_nineseats_BaseGameActivity_nativeInit \
    Java_net_nineseats_BaseGameActivity_nativeOnActivityCreated \
    Java_net_nineseats_BaseGameActivity_nativeOnActivityStarted \
    Java_net_nineseats_BaseGameActivity_nativeOnActivityResumed \
    Java_net_nineseats_BaseGameActivity_nativeOnActivityPaused \
    Java_net_nineseats_BaseGameActivity_nativeOnActivityStopped \
    Java_net_nineseats_BaseGameActivity_nativeOnActivityDestroyed \
    Java_net_nineseats_BaseGameActivity_nativeOnActivitySaveInstanceState \
    Java_net_nineseats_BaseGameActivity_nativeOnActivityResult \
    Java_net_nineseats_BaseGameActivity_nativePlatform; do
  if ! grep -qE " T ${name}\$" <<<"$defined"; then
    echo "not exported: $name"; status=1
  fi
done
# The engine's singletons must come from libstage, never from a copy inside the game.
for name in _ZN5stage9Scheduler6sharedEv _ZN5stage5Store6sharedEv _ZN5stage5Stage8instanceEv; do
  if grep -qE " ${name}\$" <<<"$defined"; then
    echo "the game library holds its own copy of $name"; status=1
  fi
  if ! nm -D --undefined-only "$lib" | grep -qE " ${name}\$"; then
    echo "the game library does not use $name from the engine library"; status=1
  fi
done
exit $status

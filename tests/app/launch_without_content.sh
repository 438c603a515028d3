#!/usr/bin/env bash
# Without its content the client says so in one line, before a window or the sound device can add noise of their own.
# Usage: launch_without_content.sh CLIENT
set -u
place=$(mktemp -d "$(dirname "$(realpath "$1")")/../launch-test.XXXXXX")
place=$(realpath "$place")
trap 'rm -rf "$place"' EXIT
mkdir "$place/bin"
ln "$1" "$place/bin/drevan" 2>/dev/null || cp "$1" "$place/bin/drevan"

output=$(SDL_VIDEODRIVER=offscreen "$place/bin/drevan" 2>&1)
status=$?
expected="drevan: the game's content is missing from $place/content"
if [[ $status -ne 1 || $output != "$expected" ]]; then
    printf 'expected status 1 and only:\n%s\ngot status %d and:\n%s\n' "$expected" "$status" "$output"
    exit 1
fi

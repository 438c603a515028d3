#!/usr/bin/env bash
# The driver must fail when it should, and a monkey's replay must end where the monkey did. Usage: self_test.sh DRIVER
set -u
drive=$1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
status=0

# fails MESSAGE LINE...: after showing the gallery, the lines must fail with that message.
fails() {
    local message=$1 output
    shift
    if output=$(printf '%s\n' 'preview theme/gallery' "$@" | "$drive" --shots "$shots" - 2>&1) ||
        [[ $output != *"$message"* ]]; then
        printf 'expected "%s" from: %s\n%s\n' "$message" "$*" "$output"
        status=1
    fi
}

fails '-:2: expect "Nothing" within=5' 'expect "Nothing" within=5'
fails 'is still there' 'expect-not "Swap" within=5'
fails 'did not appear' 'expect "Episode 8" within=5'
fails 'would land on' 'reveal dialog' 'tap "Start quest" within=5'
fails 'is disabled' 'tap "Disabled" within=5'
fails 'not both visible and out of reach' 'expect-blocked "Swap" within=5'
fails 'off Start quest' 'expect-aligned "Swap" "Start quest" x'
fails 'the axis is x or y' 'expect-aligned "Swap" "Start quest" z'
fails 'not 200 or more' 'expect-gap "Swap" "Start quest" 200'
fails 'not 0 to 8' 'expect-gap "Swap" "Start quest" 0 most=8'
fails 'is cut short with an ellipsis' 'reveal hairCutRow' 'expect-whole hairCut'
printf '%s\n' 'preview theme/gallery' 'expect-aligned "Swap" "Start quest" y' 'expect-gap "Swap" "Start quest" 100 most=200' |
    "$drive" - >/dev/null 2>&1 || { echo 'two buttons of a row did not line up, or kept the wrong gap'; status=1; }
fails 'raw text key HO_BTN_99' 'fill input "HO_BTN_99"'
fails 'usage: tap' 'tap "Swap" witin=5'
fails 'unknown command' 'poke "Swap"'
fails 'no client is running' 'kill' 'back'
fails '-:2: server nonsense' 'server nonsense'
fails 'is still there' 'remember word "Swap"' 'expect-not "$word" within=5'
fails 'shows no text' 'remember word "Nothing" within=5'
fails 'nothing has taken a tap or changed for 2 s' 'hide Column' 'hide tools' 'monkey 3 500 stuck=2s'
# A second monkey on the same screen starts its own count.
printf '%s\n' 'preview theme/gallery' 'hide Column' 'hide tools' 'monkey 3 1 stuck=2s' 'wait 15s' 'monkey 4 1 stuck=2s' |
    "$drive" - >/dev/null 2>&1 || { echo 'a monkey counted the stillness from before it began'; status=1; }
[[ -s $shots/journey-failed.png ]] || { echo 'no picture of the failure'; status=1; }

played=$(printf 'preview theme/gallery\nmonkey 7 80\ntree\n' | "$drive" --verbose - 2>/dev/null) || status=1
replayed=$(sed '/^tree$/q' <<<"$played" | "$drive" --verbose - 2>/dev/null) || status=1
[[ $played == *'tap '* && $played == "$replayed" ]] || { diff <(echo "$played") <(echo "$replayed"); status=1; }
exit $status

#!/usr/bin/env bash
# Proves that a release build holds none of the developer tools, without building one: every source of src/devtools and
# the program's command line are compiled as the release preset compiles them (with NDEBUG), and their objects must
# define no symbol of the tools and know no --cheat-menu. The same check must find them in this build's own objects,
# so that it cannot pass by looking at nothing.
#   release_lock.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tools='DebugDrawingState|DebugUserData|DebugAllLegion|CheatCommand|DebugCheatCommand|CheatMenuEntry|CheatForms|BattleDebug|BattleCheatUI|BattleTracker|DebugFlags|TestPerformance|SoundTest|PVPDataInput|StoryTestScene|HPTest'

python3 - "$build/compile_commands.json" "$work" <<'PY'
import json, os, re, shlex, sys
entries, work = json.load(open(sys.argv[1])), sys.argv[2]
with open(os.path.join(work, 'commands'), 'w') as out:
    for entry in entries:
        source = entry['file']
        if not (re.search(r'/src/devtools/[^/]+\.cpp$', source) or source.endswith('/src/app/main.cpp')):
            continue
        words = shlex.split(entry['command'])
        kept, skip = [], 0
        for i, word in enumerate(words):
            if skip:
                skip -= 1
                continue
            if word in ('-include-pch', '-MT', '-MF', '-o'):
                skip = 1
                continue
            if word == '-Xclang' and i + 1 < len(words) and words[i + 1] == '-fno-pch-timestamp':
                skip = 1
                continue
            if word == '-MD':
                continue
            kept.append(word)
        object_file = os.path.join(work, os.path.basename(source) + '.o')
        kept += ['-DNDEBUG', '-o', object_file]
        out.write(f"{entry['directory']}\t{object_file}\t{shlex.join(kept)}\n")
PY

[[ -s $work/commands ]] || { echo "no sources of the developer tools in $build/compile_commands.json"; exit 1; }
failed=0
while IFS=$'\t' read -r directory object command; do
    (cd "$directory" && eval "$command") || { echo "cannot compile for release: $object"; failed=1; continue; }
    nm -C --defined-only "$object" >"$object.symbols"
    if grep -E "$tools" "$object.symbols" >"$object.found"; then
        echo "a release object defines developer tools: $(basename "$object")"
        head -5 "$object.found"
        failed=1
    fi
    if grep -a -q -- '--cheat-menu' "$object"; then
        echo "a release object offers --cheat-menu: $(basename "$object")"
        failed=1
    fi
done <"$work/commands"

# The same names, in this build's objects: the check sees what it looks for.
for dev in "$build"/CMakeFiles/game-devtools.dir/src/devtools/cheat_command.cpp.o "$build"/CMakeFiles/drevan.dir/src/app/main.cpp.o; do
    [[ -f $dev ]] || continue
    nm -C --defined-only "$dev" >"$work/dev.symbols"
    if ! grep -E -q "$tools" "$work/dev.symbols" && ! grep -a -q -- '--cheat-menu' "$dev"; then
        echo "the development object $dev has no developer tools either: the check looks at nothing"
        failed=1
    fi
done
exit $failed

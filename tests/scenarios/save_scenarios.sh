#!/bin/sh
# Runs one save scenario through the editor and checks the files it leaves.
# usage: save_scenarios.sh QUORVA_BINARY SCENARIO_FOLDER NAME
set -u
quorva=$1
scenarios=$2
name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# A scene whose saved form differs from the file: the writer adds the "!".
printf '|L0000HR9P|c0F\r\n' > PIC.RIP
printf 'BACKUP Y\r\n' > QUORVA.DAT
saved='!|L0000HR9P|c0F'

fail() { echo "$name: $*"; exit 1; }
same() { [ "$(cat "$1")" = "$2" ] || fail "$1 holds '$(cat "$1")', expected '$2'"; }

# The typed name exists already: with BACKUP Y it is kept as NEW.BAK.
[ "$name" = save_f3_typed_name ] && printf 'old\r\n' > NEW.RIP

"$quorva" --replay "$scenarios/$name.events" PIC.RIP
code=$?
case $name in
save_f3_typed_name)
    [ $code -eq 0 ] || fail "exit code $code"
    [ -f NEW.RIP ] || fail "NEW.RIP was not written"
    same NEW.RIP "$saved"
    same NEW.BAK "$(printf 'old\r\n')"
    same PIC.RIP "$(printf '|L0000HR9P|c0F\r\n')"
    ;;
save_ctrl_x)
    [ $code -eq 0 ] || fail "exit code $code (Ctrl-X did not leave the editor)"
    same PIC.RIP "$saved"
    same PIC.BAK "$(printf '|L0000HR9P|c0F\r\n')"
    ;;
save_ctrl_x_empty_name)
    [ $code -eq 3 ] || fail "exit code $code (the editor should have stayed)"
    same PIC.RIP "$(printf '|L0000HR9P|c0F\r\n')"
    [ ! -e PIC.BAK ] || fail "a backup was made"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
[ ! -e QUORVA.DBF ] || [ $code -eq 3 ] || fail "the scene table was left behind"
echo "$name: passed"

#!/usr/bin/env bash
# Backups and share links on the command line: what one phone exports, another imports whole,
# a second import adds nothing twice, and what cannot be read changes nothing.
set -uo pipefail
charades=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
user=XMLSerialization/addedbyuser/useradded.json

mkdir -p "$work/a/XMLSerialization/addedbyuser"
cat >"$work/a/$user" <<'JSON'
{"allCategoriesWithWords":{"listOfCategories":[
 {"categoryName":"مهمونی","categoryLanguage":"Farsi","description":"","isEditable":true,"listOfWords":[
  {"name":"می‌رقصیم","category":"مهمونی","categoryLanguage":"Farsi","isSelected":false,"isEditable":true},
  {"name":"🎂 Cake","category":"مهمونی","categoryLanguage":"English","isSelected":false,"isEditable":true}]},
 {"categoryName":"Food","categoryLanguage":"","description":"","isEditable":false,"listOfWords":[
  {"name":"Tahdig Pizza","category":"Food","categoryLanguage":"","isSelected":false,"isEditable":true}]}]}}
JSON

"$charades" --data-dir "$work/a" --export "$work/backup.json" >/dev/null || fail "export"
grep -q '"charadesBackupVersion": 1' "$work/backup.json" || fail "the backup has no version"
"$charades" --data-dir "$work/b" --import "$work/backup.json" >"$work/out" || fail "import"
grep -q "Added 2 words to the topic مهمونی" "$work/out" || fail "import said: $(cat "$work/out")"
grep -q "Added 1 words to the topic Food" "$work/out" || fail "import said: $(cat "$work/out")"
"$charades" --data-dir "$work/b" --import "$work/backup.json" >"$work/out" || fail "second import"
grep -q "Added 0 words to the topic مهمونی" "$work/out" || fail "second import said: $(cat "$work/out")"
"$charades" --data-dir "$work/b" --export "$work/again.json" >/dev/null || fail "export of b"
cmp -s "$work/backup.json" "$work/again.json" || fail "the second phone's backup differs from the first's"

before=$(cat "$work/b/$user")
for bad in "https://x.test/#t=AAAA" "#t=" "not a link" "$work/missing.json"; do
    if "$charades" --data-dir "$work/b" --import "$bad" >/dev/null 2>"$work/err"; then
        fail "--import '$bad' succeeded"
    fi
    grep -q "cannot be read" "$work/err" || fail "--import '$bad' said: $(cat "$work/err")"
done
[ "$(cat "$work/b/$user")" = "$before" ] || fail "a refused import changed the players' file"

[ "$failures" -eq 0 ] && echo "topic transfer: all passed"
exit "$failures"

#!/usr/bin/env bash
# Installs the build tree into a fresh prefix, as `cmake --install build --prefix PREFIX` does,
# and checks what the desktop and the program find there.
#   check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { [ -f "$prefix/$1" ] || fail "$1 is not installed"; }
expect_executable() { [ -x "$prefix/$1" ] || fail "$1 is not an installed program"; }

expect_executable bin/vocabrix
expect_executable bin/vocabrix-cli
# The installed program reads its help from PREFIX/share/vocabrix.
expect_file share/vocabrix/vocabrix-help.html
[ ! -e "$prefix/bin/vocabrix-help.html" ] || fail "the help file is installed beside the program"

desktop=share/applications/$id.desktop
mime=share/mime/packages/$id.xml
metainfo=share/metainfo/$id.metainfo.xml
icon=share/icons/hicolor/scalable/apps/$id.svg
for file in "$desktop" "$mime" "$metainfo" "$icon"; do
  expect_file "$file"
done
for size in 16 32 48 64 128 256; do
  expect_file "share/icons/hicolor/${size}x${size}/apps/$id.png"
done

# One id everywhere: the entry names the icon and the file type, the metainfo launches the entry.
if [ -f "$prefix/$desktop" ]; then
  entry() { sed -n "s/^$1=//p" "$prefix/$desktop"; }
  [ "$(entry Icon)" = "$id" ] || fail "the desktop entry's icon is '$(entry Icon)', not $id"
  [ "$(entry Exec)" = "vocabrix %f" ] || fail "the desktop entry starts '$(entry Exec)'"
  case ";$(entry Categories)" in *";Education;"*) ;; *) fail "the desktop entry is not under Education" ;; esac
  type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/$mime")
  [ -n "$type" ] || fail "the file type package names no type"
  case ";$(entry MimeType)" in *";$type;"*) ;; *) fail "the desktop entry does not open $type" ;; esac
  grep -q '<glob pattern="\*\.dtb"/>' "$prefix/$mime" || fail "the file type is not given to *.dtb"
  grep -q '<sub-class-of type="text/plain"/>' "$prefix/$mime" || fail "a database is not a kind of text file"
fi
# The licence is installed, and the metainfo names the one its text is.
expect_file share/doc/vocabrix/LICENSE
if [ -f "$prefix/share/doc/vocabrix/LICENSE" ] && [ -f "$prefix/$metainfo" ]; then
  if grep -q '^ *GNU GENERAL PUBLIC LICENSE$' "$prefix/share/doc/vocabrix/LICENSE" \
      && grep -q '^ *Version 3, 29 June 2007$' "$prefix/share/doc/vocabrix/LICENSE"; then
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/$metainfo" \
      || fail "the metainfo does not name GPL-3.0-or-later, the licence installed"
  else
    fail "the installed LICENSE is not the GPL version 3"
  fi
fi
if [ -f "$prefix/$metainfo" ]; then
  grep -q "<id>$id</id>" "$prefix/$metainfo" || fail "the metainfo's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/$metainfo" \
    || fail "the metainfo does not launch $id.desktop"
fi

# The installed command-line tool runs, and finds its PDF writer in PREFIX/lib*/vocabrix.
"$prefix/bin/vocabrix-cli" --help >/dev/null || fail "the installed vocabrix-cli does not run"
ls "$prefix"/lib*/vocabrix/vocabrix-pdf.so >/dev/null 2>&1 || fail "the PDF writer is not installed"
printf 'French\r\nparler\r\n\tVerbs\r\n\tto speak\r\n' >"$prefix/french.dtb"
if "$prefix/bin/vocabrix-cli" study "$prefix/french.dtb" --out "$prefix/french.pdf" >/dev/null 2>"$prefix/pdf.err"; then
  [ "$(head -c 5 "$prefix/french.pdf")" = "%PDF-" ] || fail "the installed vocabrix-cli wrote no PDF"
else
  fail "the installed vocabrix-cli cannot write a PDF: $(cat "$prefix/pdf.err")"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "the installed tree is complete"

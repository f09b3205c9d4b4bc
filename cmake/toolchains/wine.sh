#!/bin/sh
# Starts a Windows program under wine, as CTest, the test discovery and the zip's test start it:
# in the wine prefix named first, which the first start makes, and with nothing of wine's own
# logging shown. "wine.sh PREFIX --start-server" starts wine's server and services in the prefix
# to stay, detached from the caller's output, and "wine.sh PREFIX --stop-server" stops them and
# every program of the prefix: the tests' fixture starts them once for all the tests. A program
# that has to start them itself hands them its output, and CTest waits until they let go of it,
# some seconds after the program has ended.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all
# Debian 13's wine aborts at its start whenever TMPDIR is set, and Debian 12's keeps the server's
# folder there, so that a start under another TMPDIR would start a server of its own: wine gets
# none, and its server's folder lies in /tmp, which the fixture's stop clears (see below).
unset TMPDIR
# No installer for wine's .NET or HTML engine is offered, and no menu entry or file association
# is written into the user's home: the programs need none of them.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
# fontconfig, with which wine reads the fonts, writes a cache of its own into the user's home
# wherever it finds the system's older than a fonts folder, as it can be right after fonts were
# installed: that one lies beside the prefix.
export XDG_CACHE_HOME="$prefix.cache"

# Debian's wine up to 10.0~repack-11 puts a wineserver on PATH; later ones keep it in wine's own
# folder alone, from which it is started then.
if ! command -v wineserver >/dev/null 2>&1; then
  for server in /usr/lib/*/wine/wineserver /usr/lib/wine/wineserver; do
    if [ -x "$server" ]; then
      PATH=${server%/*}:$PATH
      break
    fi
  done
fi

# Debian's wine starts without a preloader: its loader lies at a fixed address, and the kernel puts
# the loader's heap at a random address above it. About 3 starts in 10,000 that heap covers
# 0x7ffe0000, where wine must map the data it shares with every Windows program, and wine then
# ends at once with status 1, printing nothing. Without address randomisation for wine the heap
# always lies below it. The Windows program's own randomisation, which its header asks for, is
# wine's doing inside the process and stays as it is.
wine_fixed="setarch x86_64 -R wine"

# The prefix is made once, by whichever start comes first while the others wait, and before any
# test program runs in it: a program that has to start wine's services itself was seen to hang at
# its exit. Making it, wine tells of parts it does without (32-bit wine, for one); that goes to a
# log beside the prefix, which is shown only when making it fails.
if [ ! -e "$prefix.made" ]; then
  mkdir -p "$prefix"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -e "$prefix.made" ]; then
    if ! $wine_fixed wineboot --init >"$prefix.log" 2>&1 9>&-; then
      cat "$prefix.log" >&2
      exit 1
    fi
    : >"$prefix.made"
  fi
  exec 9>&-
fi

case ${1-} in
  --start-server)
    # A server left by an earlier start would end by itself and take the services with it.
    wineserver -k 2>/dev/null || true
    wineserver -w
    {
      setsid wineserver --persistent
      setsid $wine_fixed wineboot
    } </dev/null >>"$prefix.log" 2>&1
    ;;
  --stop-server)
    wineserver -k 2>/dev/null || true
    wineserver -w
    # The server's folder in /tmp: Debian 13's wine gives it a name of its own, which it keeps in
    # the prefix, and Debian 12's names it after the prefix's device and inode.
    if [ -f "$prefix/wineserver" ]; then
      rm -rf "/tmp/$(cat "$prefix/wineserver")" "$prefix/wineserver"
    fi
    rm -rf "/tmp/.wine-$(id -u)/server-$(stat -c %D "$prefix")-$(printf %x "$(stat -c %i "$prefix")")"
    rmdir "/tmp/.wine-$(id -u)" 2>/dev/null || true
    ;;
  *)
    exec $wine_fixed "$@"
    ;;
esac

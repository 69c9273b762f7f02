#!/usr/bin/env bash
# The window's prints against a real print service: a private cupsd of the
# test's own (its own configuration, spool and socket, nothing of the
# machine's) with a queue that is its default, driven by tst_printqueue.
# Skips (77) where CUPS is not installed or its scheduler cannot start.
# Usage: print_queue.sh TST_PRINTQUEUE WORKDIR
set -u
test=$1 work=$2
for tool in cupsd lpadmin lpstat cupsreject cupsaccept cupsdisable cupsenable; do
    command -v "$tool" >/dev/null 2>&1 || PATH=$PATH:/usr/sbin command -v "$tool" >/dev/null 2>&1 ||
        { echo "SKIP: no $tool (Debian's cups-daemon and cups-client)"; exit 77; }
done
export PATH=$PATH:/usr/sbin
rm -rf "$work" && mkdir -p "$work"/{etc,spool/tmp,cache,state,log,home}
d=$work
cat > "$d/etc/cupsd.conf" <<CONF
Listen $d/cups.sock
LogLevel info
WebInterface No
Browsing Off
BrowseLocalProtocols none
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
CONF
cat > "$d/etc/cups-files.conf" <<CONF
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/spool/tmp
CacheDir $d/cache
StateDir $d/state
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
FileDevice Yes
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
cupsd -f -c "$d/etc/cupsd.conf" -s "$d/etc/cups-files.conf" &
cupsd=$!
stop() { kill "$cupsd" 2>/dev/null; wait "$cupsd" 2>/dev/null; }
trap stop EXIT
export CUPS_SERVER=$d/cups.sock
for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.2; done
lpstat -r 2>/dev/null | grep -q "is running" || {
    echo "SKIP: the private cupsd did not start:"; cat "$d/log/error_log" 2>/dev/null | tail -5
    exit 77
}
# A queue that takes any document and throws it away: the test reads the
# jobs' names from the service, not the paper.
lpadmin -p Tarnwick -E -v file:///dev/null -o printer-is-shared=false && lpadmin -d Tarnwick ||
    { echo "FAIL: no queue"; exit 1; }
export HOME=$d/home TARNWICK_TEST_QUEUE=Tarnwick TARNWICK_TEST_PAGELOG=$d/log/page_log
export TARNWICK_TEST_CUPSD=$cupsd
"$test"

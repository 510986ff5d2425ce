#!/bin/sh
# A throwaway CUPS print system for the tests that print through a real queue.
#
#   scripts/test-printers.sh start DIR   starts a cupsd of its own, configured
#                                        in DIR, listening only on DIR/cups.sock,
#                                        with the queues "office" and "annex"
#   scripts/test-printers.sh stop DIR    stops it and removes DIR
#
# Clients reach it with CUPS_SERVER=DIR/cups.sock. Each queue takes PDF and
# runs CUPS's own page filter (pdftopdf: page ranges, odd and even pages, and
# the copies, which these printers cannot make themselves) before its device,
# a file: DIR/out/QUEUE.pdf holds the last job as the printer received it.
set -eu

usage() {
    echo "usage: $0 start|stop DIR" >&2
    exit 2
}
[ $# -eq 2 ] || usage
action=$1
dir=$2

if ! command -v cupsd >/dev/null 2>&1 || ! command -v lpadmin >/dev/null 2>&1; then
    echo "$0: CUPS is not installed (packages cups-daemon, cups-client, cups-filters)" >&2
    exit 1
fi

running() {
    # Started with -c, cupsd runs on as "cupsd -C ...".
    pgrep -f "cupsd -[cC] $dir/cupsd.conf" || true
}

stop() {
    pids=$(running)
    if [ -n "$pids" ]; then
        kill $pids 2>/dev/null || true
        for _ in $(seq 50); do
            [ -z "$(running)" ] && break
            sleep 0.1
        done
    fi
    rm -rf "$dir"
}

queue_ppd() {
    cat <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "TESTPDF.PPD"
*Manufacturer: "Brasswick tests"
*Product: "(Test PDF printer)"
*ModelName: "Test PDF printer"
*ShortNickName: "Test PDF printer"
*NickName: "Test PDF printer"
*PSVersion: "(3010) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsManualCopies: True
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea A4/A4: "0 0 595 842"
*ImageableArea Letter/US Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
PPD
}

start() {
    stop
    mkdir -p "$dir/spool/tmp" "$dir/cache" "$dir/state" "$dir/log" "$dir/out"
    # The filters run as CUPS's own unprivileged user under root.
    chmod 755 "$dir"
    chmod 1777 "$dir/spool/tmp" "$dir/out"
    cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
CONF
    queue_ppd >"$dir/queue.ppd"
    # Without -f cupsd returns once it is listening.
    cupsd -c "$dir/cupsd.conf" -s "$dir/cups-files.conf"
    CUPS_SERVER=$dir/cups.sock
    export CUPS_SERVER
    for _ in $(seq 100); do
        lpstat -r >/dev/null 2>&1 && break
        sleep 0.1
    done
    for queue in office annex; do
        lpadmin -p "$queue" -E -v "file://$dir/out/$queue.pdf" -P "$dir/queue.ppd" 2>/dev/null
    done
    lpadmin -d office
    lpstat -p >/dev/null
}

case $action in
    start) start ;;
    stop) stop ;;
    *) usage ;;
esac

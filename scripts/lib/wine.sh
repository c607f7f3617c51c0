# Sourced after setup.sh: Wine prefixes and the sandboxes that tests run in.
#
# A sandbox is a Wine prefix with a virtual display of its own, and runs one program at a time. So no two tests share
# a registry, a temporary folder, a keyboard or a mouse. Sandboxes are made on demand and stay up until stopped,
# because a program starts fifty times faster under a running Wine server.

# The `wine` wrapper would complain about the missing 32-bit loader.
readonly wine=/usr/lib/wine/wine64
readonly wineserver=/usr/lib/wine/wineserver64
readonly wine_home=$root/build/wine

# No installers, no menu entries in the user's desktop, and a crash ends the program instead of opening a debugger.
export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe,winemenubuilder.exe="
export WINEDEBUG=-all
# Wine takes the encoding of file names and arguments from the locale.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8

# Makes the prefix that all others are copied from; that is the slow step, so it happens once.
make_template() (
    exec 8>"$wine_home/template.lock"
    flock 8
    [[ -d $wine_home/template ]] && return

    say "Preparing Wine (first time only)"
    export WINEPREFIX=$wine_home/template.new
    rm -rf "$WINEPREFIX"
    # Wine does not find its own fonts where the package puts them, and would draw letters for its buttons' symbols.
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    DISPLAY='' "$wine" wineboot --init >"$wine_home/template.log" 2>&1 8>&-
    "$wineserver" --wait
    mv "$WINEPREFIX" "$wine_home/template"
)

# make_prefix FOLDER: makes a prefix, unless it is there. Windows' own files are shared with the template.
make_prefix() {
    local prefix=$1
    [[ -d $prefix ]] && return
    mkdir -p "$wine_home"
    make_template
    rm -rf "$prefix.new"
    cp -al "$wine_home/template" "$prefix.new"
    cp -a --remove-destination "$wine_home"/template/{*.reg,.update-timestamp} "$prefix.new"
    mv "$prefix.new" "$prefix"
}

# Prints the process id of a sandbox's display server, when that runs.
display_server_of() {
    local pid
    pid=$(cat "$1/display.pid" 2>/dev/null) && [[ $(readlink "/proc/$pid/cwd") == "$(realpath "$1")" ]] && echo "$pid"
}

start_sandbox() (
    cd "$1"
    make_prefix "$WINEPREFIX"
    "$wineserver" --kill || true
    "$wineserver" --wait

    # The servers outlive the caller: they must hold neither its lock nor its output open.
    exec 9>&- </dev/null >servers.log 2>&1
    rm -f display.ready
    mkfifo display.ready
    setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset 3>display.ready &
    echo $! >display.pid
    read -r number <display.ready
    echo ":$number" >display

    export DISPLAY=:$number
    "$wineserver" --persistent
    # With no window manager on the display, Wine has to draw the title bars.
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    # Wine's desktop quits a moment after its last program, and may do so under the next one. Keep one running.
    mkfifo keeper.input 2>/dev/null || true
    setsid "$wine" cmd /k <>keeper.input &
)

stop_sandbox() {
    local pid
    WINEPREFIX=$1/prefix "$wineserver" --kill 2>/dev/null || true
    if pid=$(display_server_of "$1"); then kill "$pid"; fi
    rm -f "$1/display.pid"
}

# Takes the first free sandbox, for as long as descriptor 9 stays open. Sets `sandbox`, WINEPREFIX and DISPLAY.
enter_sandbox() {
    local index
    for ((index = 0; ; ++index)); do
        sandbox=$wine_home/sandbox-$index
        mkdir -p "$sandbox"
        exec 9>"$sandbox/lock"
        flock --nonblock 9 && break
    done
    export WINEPREFIX=$sandbox/prefix
    if ! display_server_of "$sandbox" >/dev/null; then
        # As a job, because in a condition it would not stop at its first error.
        start_sandbox "$sandbox" &
        wait $! || {
            say "Wine or its display did not start: see the logs in $sandbox and $wine_home."
            stop_sandbox "$sandbox"
            exit 1
        }
    fi
    DISPLAY=$(<"$sandbox/display")
    export DISPLAY
}

# Stops every sandbox of this checkout that is not in use.
stop_sandboxes() {
    local folder
    for folder in "$wine_home"/sandbox-*; do
        [[ -d $folder ]] || continue
        (if flock --nonblock 9; then stop_sandbox "$folder" 9>&-; fi) 9>"$folder/lock" &
    done
    wait
}

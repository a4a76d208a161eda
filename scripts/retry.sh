# retry WHAT COMMAND [ARGS...]: runs a download (Debian's mirror, npm) up to three times, waiting
# longer before each new try, since a mirror or registry that fails once often answers a minute
# later; when the last try fails too, says WHAT failed and returns the command's status.
# Sourced by the scripts (POSIX sh, so setup.sh can use it too).
retry() {
    retry_what="$1"
    shift
    retry_try=1
    while :; do
        retry_status=0
        "$@" || retry_status=$?
        [ "$retry_status" -eq 0 ] && return 0
        if [ "$retry_try" -ge 3 ]; then
            echo "FAILED: $retry_what (exit $retry_status, 3 tries): $*" >&2
            return "$retry_status"
        fi
        echo "$retry_what failed (exit $retry_status, try $retry_try of 3); trying again in $((retry_try * 20)) s" >&2
        sleep $((retry_try * 20))
        retry_try=$((retry_try + 1))
    done
}

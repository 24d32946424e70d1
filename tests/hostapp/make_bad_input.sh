#!/usr/bin/env bash
# make_bad_input.sh GRID_BMP FOLDER: one folder for each bad input of the host's tests.
set -euo pipefail
grid=$1
mkdir -p "$2"
cd "$2"
mkdir no_texture empty_texture cut_texture full_picture full_log unopenable_log

{ head -c 18 "$grid"; printf '\0\0\0\0'; tail -c +23 "$grid"; } >empty_texture/grid.bmp  # width 0
head -c 200 "$grid" >cut_texture/grid.bmp
ln -s /dev/full full_picture/frame-0001.png
ln -s /dev/full full_log/vorrel.log
mkdir unopenable_log/vorrel.log

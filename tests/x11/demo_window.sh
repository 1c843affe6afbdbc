# Shared by the tests of the demo's real window.

# assembled WINDOW: the form has grown by its bar (20 ms after it showed) to 300 + 24 pixels
# high outside, frame included, at the suite display's 96 dpi. Before that, a click on the
# bar's place lands on the crawl.
assembled() {
  local outer
  outer=$({ xwininfo -id "$1"; xprop -id "$1" _NET_FRAME_EXTENTS; } 2>/dev/null |
    awk '/Height:/ { height = $2 } /_NET_FRAME_EXTENTS\(/ { gsub(",", ""); top = $5; bottom = $6 }
         END { print height + top + bottom }')
  [ "$outer" = 324 ]
}

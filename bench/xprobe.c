// xprobe: measures a program the way a pupil meets it on an X server (run it under Xvfb, with no
// window manager, so top-level windows are children of the root window).
//
//   xprobe start [--title REGEX] [--timeout SEC] [--hwm-after MS] [--log FILE] -- PROGRAM [ARG...]
//     starts PROGRAM and waits for the map of its first top-level window whose title matches
//     REGEX (without --title: the first with any title); prints the milliseconds from the start
//     to that map, the program's CPU time at that moment, and its peak resident size a fixed
//     time after the start; then ends the program. Its output goes to FILE (or nowhere).
//   xprobe keys --title REGEX [--pid PID] [--settle MS] [--timeout MS] [--samples FILE] TEXTFILE
//     types the UTF-8 text of TEXTFILE into the window whose title matches REGEX (it must have
//     the keyboard focus) with XTEST, one key at a time: after the screen has settled, a key is
//     pressed and the time until the window's contents change (DAMAGE) is taken. A line end is
//     typed as Return and not timed. Appends each time in milliseconds to FILE and prints the
//     count of timed keys, the keys that changed nothing, and the program's CPU time meanwhile.
//   xprobe find --title REGEX [--timeout MS] [--gone]
//     waits for a viewable top-level window whose title matches and prints its id (with
//     --gone: until there is none); exits with 1 at the time-out.
//   xprobe quiet --title REGEX --for MS [--timeout MS]
//     exits with 0 once the window's contents have not changed for MS, with 1 when they keep
//     changing until the time-out (default 10 s).
//   xprobe stats FILE
//     prints the count, median, 90th and 99th percentile and mean of the times in FILE.
//
// Build: cc -O2 -o xprobe xprobe.c -lX11 -lXtst -lXdamage -lXfixes
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <regex.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static void fail(const char* format, ...) {
  va_list args;
  va_start(args, format);
  fputs("xprobe: ", stderr);
  vfprintf(stderr, format, args);
  fputc('\n', stderr);
  va_end(args);
  exit(1);
}

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// User plus system time of a process and all its threads, in milliseconds; -1 when it is gone.
static double cpu_ms(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) {
    return -1;
  }
  char line[4096];
  size_t n = fread(line, 1, sizeof line - 1, f);
  fclose(f);
  line[n] = '\0';
  // The command name in parentheses may hold spaces; the fields after it are plain.
  const char* p = strrchr(line, ')');
  unsigned long utime = 0, stime = 0;
  if (!p ||
      sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) {
    return -1;
  }
  return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Peak resident set size (VmHWM) in kB; -1 when it is gone.
static long peak_rss_kb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  if (!f) {
    return -1;
  }
  char line[256];
  long kb = -1;
  while (fgets(line, sizeof line, f)) {
    if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) {
      break;
    }
  }
  fclose(f);
  return kb;
}

// The window's title: _NET_WM_NAME (UTF-8) when set, else WM_NAME; NULL when it has none.
// The caller frees it.
static char* window_title(Display* dpy, Window w) {
  Atom net_wm_name = XInternAtom(dpy, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  if (XGetWindowProperty(dpy, w, net_wm_name, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data && count > 0) {
    char* title = strndup((const char*)data, count);
    XFree(data);
    return title;
  }
  if (data) {
    XFree(data);
  }
  char* name = NULL;
  if (XFetchName(dpy, w, &name) && name) {
    char* title = *name ? strdup(name) : NULL;
    XFree(name);
    return title;
  }
  return NULL;
}

// A window may be gone by the time its title or attributes are asked for; that is no error here.
static int on_x_error(Display* dpy, XErrorEvent* e) {
  if (e->error_code == BadWindow) {
    return 0;
  }
  char text[256];
  XGetErrorText(dpy, e->error_code, text, sizeof text);
  fail("X error: %s (request %d)", text, e->request_code);
  return 0;
}

static Display* open_display(void) {
  Display* dpy = XOpenDisplay(NULL);
  if (!dpy) {
    fail("cannot open the display %s", getenv("DISPLAY") ? getenv("DISPLAY") : "(unset)");
  }
  XSetErrorHandler(on_x_error);
  return dpy;
}

static int title_matches(const char* title, const regex_t* pattern) {
  if (!title || !*title) {
    return 0;
  }
  return !pattern || regexec(pattern, title, 0, NULL, 0) == 0;
}

static void compile_title(regex_t* pattern, const char* text) {
  if (regcomp(pattern, text, REG_EXTENDED | REG_NOSUB) != 0) {
    fail("not a valid title pattern: %s", text);
  }
}

// Waits up to `timeout` ms for an event; 1 when one is queued.
static int wait_event(Display* dpy, double timeout) {
  if (XPending(dpy)) {
    return 1;
  }
  if (timeout < 0) {
    timeout = 0;
  }
  struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
  int r = poll(&p, 1, (int)(timeout + 0.999));
  if (r < 0 && errno != EINTR) {
    fail("poll: %s", strerror(errno));
  }
  return XPending(dpy) > 0;
}

static int parse_int(const char* text, const char* option) {
  char* end;
  long v = strtol(text, &end, 10);
  if (*end || v < 0 || v > 1000000) {
    fail("%s wants a whole number, not %s", option, text);
  }
  return (int)v;
}

static void end_child(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 40; ++i) {
    if (waitpid(pid, NULL, WNOHANG) == pid) {
      return;
    }
    usleep(50000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
}

static int run_start(int argc, char** argv) {
  const char* title = NULL;
  int timeout_s = 60;
  int hwm_after_ms = 2000;
  const char* log = "/dev/null";
  int i = 0;
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
    if (i + 1 >= argc) {
      fail("%s wants a value", argv[i]);
    }
    if (!strcmp(argv[i], "--title")) {
      title = argv[++i];
    } else if (!strcmp(argv[i], "--timeout")) {
      timeout_s = parse_int(argv[++i], "--timeout");
    } else if (!strcmp(argv[i], "--hwm-after")) {
      hwm_after_ms = parse_int(argv[++i], "--hwm-after");
    } else if (!strcmp(argv[i], "--log")) {
      log = argv[++i];
    } else {
      fail("unknown option %s", argv[i]);
    }
  }
  if (i + 1 >= argc) {
    fail("start wants -- PROGRAM [ARG...]");
  }
  char** command = argv + i + 1;
  regex_t pattern;
  if (title) {
    compile_title(&pattern, title);
  }

  Display* dpy = open_display();
  Window root = DefaultRootWindow(dpy);
  // Without a window manager a top-level window is a child of the root: its map is reported here.
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  double start = now_ms();
  pid_t pid = fork();
  if (pid < 0) {
    fail("fork: %s", strerror(errno));
  }
  if (pid == 0) {
    close(ConnectionNumber(dpy));
    int out = open(log, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (out < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) {
      fprintf(stderr, "xprobe: cannot write %s: %s\n", log, strerror(errno));
      _exit(127);
    }
    close(out);
    execvp(command[0], command);
    fprintf(stderr, "xprobe: cannot start %s: %s\n", command[0], strerror(errno));
    _exit(127);
  }

  double map_ms = -1, map_cpu = -1;
  long hwm = -1;
  char* mapped_title = NULL;
  double deadline = start + timeout_s * 1000.0;
  while (map_ms < 0 || hwm < 0) {
    double t = now_ms();
    if (hwm < 0 && t - start >= hwm_after_ms) {
      hwm = peak_rss_kb(pid);
      if (hwm < 0) {
        break;  // the program has ended
      }
      continue;
    }
    if (t >= deadline) {
      break;
    }
    // Short waits, so a program that ends without a window is noticed soon.
    double wait = 100;
    if (hwm < 0 && start + hwm_after_ms - t < wait) {
      wait = start + hwm_after_ms - t;
    }
    if (map_ms >= 0) {
      usleep((useconds_t)(wait * 1000));
      continue;
    }
    if (!wait_event(dpy, wait)) {
      if (waitpid(pid, NULL, WNOHANG) == pid) {
        fail("%s ended before it showed its window (its output: %s)", command[0], log);
      }
      continue;
    }
    XEvent e;
    XNextEvent(dpy, &e);
    if (e.type != MapNotify || e.xmap.event != root) {
      continue;
    }
    double at = now_ms();
    char* name = window_title(dpy, e.xmap.window);
    if (title_matches(name, title ? &pattern : NULL)) {
      map_ms = at - start;
      map_cpu = cpu_ms(pid);
      mapped_title = name;
    } else {
      free(name);
    }
  }
  end_child(pid);
  XCloseDisplay(dpy);
  if (map_ms < 0) {
    fail("no window %s within %d s", title ? title : "with a title", timeout_s);
  }
  if (hwm < 0) {
    fail("%s ended before its peak size could be read", command[0]);
  }
  printf("map_ms=%.1f cpu_ms=%.0f hwm_kb=%ld title=%s\n", map_ms, map_cpu, hwm, mapped_title);
  free(mapped_title);
  return 0;
}

// The viewable top-level window whose title matches, the top-most one when several do.
static Window find_window(Display* dpy, const regex_t* pattern) {
  Window root_return, parent, *children = NULL;
  unsigned int count = 0;
  Window found = None;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root_return, &parent, &children, &count)) {
    return None;
  }
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, children[i], &a) || a.map_state != IsViewable) {
      continue;
    }
    char* name = window_title(dpy, children[i]);
    if (title_matches(name, pattern)) {
      found = children[i];  // children come bottom to top
    }
    free(name);
  }
  if (children) {
    XFree(children);
  }
  return found;
}

static int run_find(int argc, char** argv) {
  const char* title = NULL;
  int timeout_ms = 30000;
  int gone = 0;
  for (int i = 0; i < argc; ++i) {
    if (!strcmp(argv[i], "--gone")) {
      gone = 1;
    } else if (i + 1 < argc && !strcmp(argv[i], "--title")) {
      title = argv[++i];
    } else if (i + 1 < argc && !strcmp(argv[i], "--timeout")) {
      timeout_ms = parse_int(argv[++i], "--timeout");
    } else {
      fail("find wants --title REGEX [--timeout MS] [--gone]");
    }
  }
  if (!title) {
    fail("find wants --title REGEX");
  }
  regex_t pattern;
  compile_title(&pattern, title);
  Display* dpy = open_display();
  double start = now_ms();
  Window w;
  while (((w = find_window(dpy, &pattern)) == None) != gone && now_ms() - start < timeout_ms) {
    usleep(50000);
  }
  XCloseDisplay(dpy);
  if ((w == None) != gone) {
    return 1;
  }
  if (!gone) {
    printf("%lu\n", (unsigned long)w);
  }
  return 0;
}

static pid_t window_pid(Display* dpy, Window w) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  pid_t pid = 0;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                         &type, &format, &count, &after, &data) == Success &&
      data && count == 1 && format == 32) {
    pid = (pid_t) * (unsigned long*)data;
  }
  if (data) {
    XFree(data);
  }
  return pid;
}

// The code points of a UTF-8 text; the count in *n. The caller frees the array.
static unsigned* decode_utf8(const char* s, size_t len, size_t* n) {
  unsigned* out = malloc((len + 1) * sizeof *out);
  size_t k = 0;
  for (size_t i = 0; i < len;) {
    unsigned char c = (unsigned char)s[i];
    int extra = c < 0x80 ? 0 : c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= len)) {
      fail("the text is not UTF-8 (byte %zu)", i);
    }
    unsigned cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int j = 1; j <= extra; ++j) {
      cp = (cp << 6) | ((unsigned char)s[i + j] & 0x3f);
    }
    i += extra + 1;
    if (cp != '\r') {
      out[k++] = cp;
    }
  }
  *n = k;
  return out;
}

struct Key {
  KeyCode code;
  int shift;
  int remapped;  // a spare key code was given the character
};

static KeySym keysym_for(unsigned cp) {
  if (cp == '\n') {
    return XK_Return;
  }
  // Latin-1 characters are their own key symbols; the rest of Unicode is offset.
  return (cp >= 0x20 && cp < 0x7f) || (cp >= 0xa0 && cp <= 0xff) ? (KeySym)cp : 0x01000000 | cp;
}

// The key for a character: a key of the key map (with Shift when the character is on its second
// level), or else a spare key code given the character, as xdotool does. `map` holds the key
// map as read at the start and is kept up to date here, as Xlib's own copy is not.
static struct Key key_for(Display* dpy, unsigned cp, KeySym* map, int min_code, int max_code,
                          int per_code) {
  KeySym sym = keysym_for(cp);
  struct Key key = {0, 0, 0};
  for (int level = 0; level < 2 && level < per_code; ++level) {
    for (int code = min_code; code <= max_code; ++code) {
      if (map[(size_t)(code - min_code) * per_code + level] == sym) {
        key.code = (KeyCode)code;
        key.shift = level;
        return key;
      }
    }
  }
  for (int code = max_code; code >= min_code; --code) {
    KeySym* row = map + (size_t)(code - min_code) * per_code;
    int empty = 1;
    for (int j = 0; j < per_code; ++j) {
      empty = empty && row[j] == NoSymbol;
    }
    if (empty) {
      KeySym both[2] = {sym, sym};
      XChangeKeyboardMapping(dpy, code, 2, both, 1);
      row[0] = row[1] = sym;
      key.code = (KeyCode)code;
      key.remapped = 1;
      return key;
    }
  }
  fail("no spare key code left for U+%04X", cp);
  return key;
}

struct Damage {
  Display* dpy;
  Damage damage;
  int event;  // the DamageNotify event type
};

// A damage object on the window whose title matches (its id in *w).
static struct Damage watch_window(Display* dpy, const char* title, Window* w) {
  int event_base, error_base, major, minor;
  if (!XFixesQueryExtension(dpy, &event_base, &error_base) ||
      !XFixesQueryVersion(dpy, &major, &minor)) {
    fail("the X server has no XFIXES");
  }
  if (!XDamageQueryExtension(dpy, &event_base, &error_base) ||
      !XDamageQueryVersion(dpy, &major, &minor)) {
    fail("the X server has no DAMAGE");
  }
  regex_t pattern;
  compile_title(&pattern, title);
  *w = find_window(dpy, &pattern);
  regfree(&pattern);
  if (*w == None) {
    fail("no window titled %s", title);
  }
  // Drawing into the window's sub-windows shows in the window itself, so one object covers all.
  struct Damage d = {dpy, XDamageCreate(dpy, *w, XDamageReportNonEmpty),
                     event_base + XDamageNotify};
  return d;
}

// Waits until the window has not changed for `quiet` ms (at most `limit` ms); 0 when it kept
// changing.
static int settle(struct Damage* d, double quiet, double limit) {
  double start = now_ms(), last = start;
  for (;;) {
    double t = now_ms();
    if (t - last >= quiet) {
      return 1;
    }
    if (t - start >= limit) {
      return 0;
    }
    if (wait_event(d->dpy, last + quiet - t)) {
      XEvent e;
      XNextEvent(d->dpy, &e);
      if (e.type == d->event) {
        XDamageSubtract(d->dpy, d->damage, None, None);
        last = now_ms();
      }
    }
  }
}

// Milliseconds from now until the window changes; -1 after `timeout` ms without a change.
static double await_damage(struct Damage* d, double start, double timeout) {
  for (;;) {
    double t = now_ms();
    if (t - start >= timeout) {
      return -1;
    }
    if (wait_event(d->dpy, start + timeout - t)) {
      XEvent e;
      XNextEvent(d->dpy, &e);
      if (e.type == d->event) {
        double at = now_ms();
        XDamageSubtract(d->dpy, d->damage, None, None);
        return at - start;
      }
    }
  }
}

static int run_keys(int argc, char** argv) {
  const char* title = NULL;
  const char* samples_path = NULL;
  const char* text_path = NULL;
  pid_t pid = 0;
  int quiet_ms = 40, timeout_ms = 2000;
  for (int i = 0; i < argc; ++i) {
    const char* o = argv[i];
    if (o[0] != '-') {
      if (text_path) {
        fail("one text file only");
      }
      text_path = o;
      continue;
    }
    if (i + 1 >= argc) {
      fail("%s wants a value", o);
    }
    const char* v = argv[++i];
    if (!strcmp(o, "--title")) {
      title = v;
    } else if (!strcmp(o, "--pid")) {
      pid = parse_int(v, o);
    } else if (!strcmp(o, "--settle")) {
      quiet_ms = parse_int(v, o);
    } else if (!strcmp(o, "--timeout")) {
      timeout_ms = parse_int(v, o);
    } else if (!strcmp(o, "--samples")) {
      samples_path = v;
    } else {
      fail("unknown option %s", o);
    }
  }
  if (!title || !text_path) {
    fail("keys wants --title REGEX and a text file");
  }
  FILE* f = fopen(text_path, "rb");
  if (!f) {
    fail("cannot read %s: %s", text_path, strerror(errno));
  }
  char* bytes = NULL;
  size_t len = 0;
  FILE* mem = open_memstream(&bytes, &len);
  char buf[4096];
  size_t got;
  while ((got = fread(buf, 1, sizeof buf, f)) > 0) {
    fwrite(buf, 1, got, mem);
  }
  fclose(f);
  fclose(mem);
  size_t n;
  unsigned* text = decode_utf8(bytes, len, &n);
  free(bytes);
  FILE* samples = NULL;
  if (samples_path && !(samples = fopen(samples_path, "a"))) {
    fail("cannot write %s: %s", samples_path, strerror(errno));
  }

  Display* dpy = open_display();
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(dpy, &event_base, &error_base, &major, &minor)) {
    fail("the X server has no XTEST");
  }
  Window w;
  struct Damage d = watch_window(dpy, title, &w);
  if (!pid && !(pid = window_pid(dpy, w))) {
    fail("the window names no process (_NET_WM_PID); give --pid");
  }

  int min_code, max_code, per_code;
  XDisplayKeycodes(dpy, &min_code, &max_code);
  KeySym* syms = XGetKeyboardMapping(dpy, (KeyCode)min_code, max_code - min_code + 1, &per_code);
  if (per_code < 2) {
    fail("the key map has fewer than two levels");
  }
  KeySym* original = malloc(sizeof *original * (size_t)(max_code - min_code + 1) * per_code);
  memcpy(original, syms, sizeof *original * (size_t)(max_code - min_code + 1) * per_code);
  struct Key* keys = malloc((n + 1) * sizeof *keys);
  int remapped = 0;
  for (size_t i = 0; i < n; ++i) {
    keys[i] = key_for(dpy, text[i], syms, min_code, max_code, per_code);
    remapped += keys[i].remapped;
  }
  XSync(dpy, False);
  KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
  if (remapped) {
    // The program reads the new key map when the server tells it; give it the time.
    usleep(300000);
  }

  double cpu_before = cpu_ms(pid);
  if (cpu_before < 0) {
    fail("process %d is gone", (int)pid);
  }
  double start = now_ms();
  int timed = 0, missed = 0, restless = 0;
  for (size_t i = 0; i < n; ++i) {
    struct Key k = keys[i];
    restless += !settle(&d, quiet_ms, 1000);
    if (k.shift) {
      XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
      XFlush(dpy);
      settle(&d, quiet_ms, 1000);
    }
    double pressed = now_ms();
    XTestFakeKeyEvent(dpy, k.code, True, CurrentTime);
    XFlush(dpy);
    if (text[i] != '\n') {
      double ms = await_damage(&d, pressed, timeout_ms);
      ++timed;
      if (ms < 0) {
        ++missed;
      } else if (samples) {
        fprintf(samples, "%.3f\n", ms);
      }
    }
    XTestFakeKeyEvent(dpy, k.code, False, CurrentTime);
    if (k.shift) {
      XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
    }
    XFlush(dpy);
  }
  settle(&d, quiet_ms, 1000);
  double elapsed = now_ms() - start;
  double cpu_after = cpu_ms(pid);
  if (remapped) {
    XChangeKeyboardMapping(dpy, min_code, per_code, original, max_code - min_code + 1);
  }
  XDamageDestroy(dpy, d.damage);
  XSync(dpy, False);
  XCloseDisplay(dpy);
  if (samples) {
    fclose(samples);
  }
  if (cpu_after < 0) {
    fail("process %d ended while typing", (int)pid);
  }
  printf("keys=%d missed=%d restless=%d cpu_ms=%.0f elapsed_ms=%.0f\n", timed, missed, restless,
         cpu_after - cpu_before, elapsed);
  XFree(syms);
  free(original);
  free(keys);
  free(text);
  return 0;
}

static int run_quiet(int argc, char** argv) {
  const char* title = NULL;
  int quiet_ms = 0, timeout_ms = 10000;
  for (int i = 0; i + 1 < argc; i += 2) {
    if (!strcmp(argv[i], "--title")) {
      title = argv[i + 1];
    } else if (!strcmp(argv[i], "--for")) {
      quiet_ms = parse_int(argv[i + 1], argv[i]);
    } else if (!strcmp(argv[i], "--timeout")) {
      timeout_ms = parse_int(argv[i + 1], argv[i]);
    } else {
      fail("unknown option %s", argv[i]);
    }
  }
  if (!title || !quiet_ms || argc % 2) {
    fail("quiet wants --title REGEX --for MS [--timeout MS]");
  }
  Display* dpy = open_display();
  Window w;
  struct Damage d = watch_window(dpy, title, &w);
  XSync(dpy, False);
  int quiet = settle(&d, quiet_ms, timeout_ms);
  XCloseDisplay(dpy);
  return quiet ? 0 : 1;
}

static int compare(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

// The nearest-rank percentile of sorted values.
static double percentile(const double* v, size_t n, double p) {
  size_t rank = (size_t)(p / 100 * n + 0.999999);
  return v[rank == 0 ? 0 : rank - 1];
}

static int run_stats(int argc, char** argv) {
  if (argc != 1) {
    fail("stats wants one file");
  }
  FILE* f = fopen(argv[0], "r");
  if (!f) {
    fail("cannot read %s: %s", argv[0], strerror(errno));
  }
  size_t n = 0, cap = 1024;
  double* v = malloc(cap * sizeof *v);
  double x, sum = 0;
  while (fscanf(f, "%lf", &x) == 1) {
    if (n == cap) {
      v = realloc(v, (cap *= 2) * sizeof *v);
    }
    v[n++] = x;
    sum += x;
  }
  fclose(f);
  if (n == 0) {
    fail("%s holds no times", argv[0]);
  }
  qsort(v, n, sizeof *v, compare);
  printf("n=%zu p50=%.2f p90=%.2f p99=%.2f mean=%.2f\n", n, percentile(v, n, 50),
         percentile(v, n, 90), percentile(v, n, 99), sum / n);
  free(v);
  return 0;
}

int main(int argc, char** argv) {
  if (argc >= 2 && !strcmp(argv[1], "start")) {
    return run_start(argc - 2, argv + 2);
  }
  if (argc >= 2 && !strcmp(argv[1], "keys")) {
    return run_keys(argc - 2, argv + 2);
  }
  if (argc >= 2 && !strcmp(argv[1], "find")) {
    return run_find(argc - 2, argv + 2);
  }
  if (argc >= 2 && !strcmp(argv[1], "quiet")) {
    return run_quiet(argc - 2, argv + 2);
  }
  if (argc >= 2 && !strcmp(argv[1], "stats")) {
    return run_stats(argc - 2, argv + 2);
  }
  fprintf(stderr, "usage: xprobe start|keys|find|quiet|stats ... (see the head of xprobe.c)\n");
  return 2;
}

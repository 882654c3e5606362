// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up timing: starts the program and a bare Qt window of the same size
// in turns, each to its first settled paint, and compares the medians of the
// time from the start of the process to the end of that paint and of the
// peak memory. Run it on a display (scripts: bench/ui/demarrage.sh, Xvfb).
//   bench_demarrage PROGRAM BARE_WINDOW [ROUNDS [EXTRA_VALUES [texte|menus]]]
// With "texte" the bare window shows a line of text (the floor of any window
// that draws text), with "menus" it is a main window with the program's menu
// titles (see fenetre_nue.cpp).
// Both start in a home folder of their own that holds a store of the default
// settings with learnt keys (plus EXTRA_VALUES values of no use), so no
// first-use prompt.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "settings/MagasinIni.h"
#include "settings/StockageReglages.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Mesure {
  double ms = -1;
  long long ko = -1;
  double cpu = -1;  // ms
};

long long Maintenant() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Starts the program with the marker asked for and reads its line.
Mesure Lancer(const std::vector<std::string>& commande, const std::vector<std::string>& ajouts) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), ajouts.begin(), ajouts.end());
  std::vector<char*> envp, argv;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = commande;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int tube[2];
  if (pipe(tube) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
  posix_spawn_file_actions_addclose(&actions, tube[0]);
  pid_t pid = 0;
  const long long depart = Maintenant();
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(tube[1]);
  Mesure m;
  if (rc == 0) {
    std::string lu;
    pollfd p{tube[0], POLLIN, 0};
    while (lu.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
      char tampon[256];
      const ssize_t n = read(tube[0], tampon, sizeof tampon);
      if (n <= 0) break;
      lu.append(tampon, static_cast<size_t>(n));
    }
    long long fin = 0, ko = 0, cpu = -1000;
    const auto debut = lu.find("affiche ");
    if (debut != std::string::npos &&
        std::sscanf(lu.c_str() + debut, "affiche %lld %lld %lld", &fin, &ko, &cpu) >= 2) {
      m.ms = static_cast<double>(fin - depart) / 1e6;
      m.ko = ko;
      m.cpu = static_cast<double>(cpu) / 1e3;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  close(tube[0]);
  return m;
}

template <class T>
T Mediane(std::vector<T> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? T{} : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM BARE_WINDOW [ROUNDS [EXTRA_VALUES [texte|menus]]]\n", argv[0]);
    return 2;
  }
  const int tours = argc > 3 ? std::atoi(argv[3]) : 40;
  const int extras = argc > 4 ? std::atoi(argv[4]) : 0;
  char modele[] = "/tmp/quadrillo-demarrage-XXXXXX";
  if (!mkdtemp(modele)) return 1;
  const fs::path maison = modele;
  std::error_code ec;
  {
    quadrillo::MagasinIni m(maison / "config" / "Quadrillo" / "registre.ini");
    quadrillo::Reglages r;
    quadrillo::CreerRegistre(r, m);
    // A player's usual start: the keyboard wizard has been through, so no
    // message comes up over the window.
    r.touche4 = '4';
    r.touche6 = '6';
    quadrillo::MiseAJourRegistre(r, m);
    if (extras > 0) {
      m.Debuter();
      for (int i = 0; i < extras; ++i) m.EcrireChaine(quadrillo::CleQuadrillo, "Inutile" + std::to_string(i), "x");
      m.Valider();
    }
  }
  fs::create_directories(maison / "run");
  fs::permissions(maison / "run", fs::perms::owner_all, ec);
  const std::vector<std::string> env = {"QUADRILLO_MARQUE_AFFICHAGE=1", "HOME=" + maison.string(),
                                        "XDG_RUNTIME_DIR=" + (maison / "run").string(),
                                        "XDG_CONFIG_HOME=" + (maison / "config").string(),
                                        "XDG_DATA_HOME=" + (maison / "data").string()};
  const quadrillo::Reglages defauts;
  const std::vector<std::string> programme = {argv[1]};
  std::vector<std::string> nue = {argv[2], std::to_string(defauts.TailleHorizontaleForm),
                                  std::to_string(defauts.TailleVerticaleForm)};
  if (argc > 5) nue.emplace_back(argv[5]);
  std::vector<double> tp, tn, rapports, cp, cn;
  std::vector<long long> kp, kn;
  const int echauffement = 2;
  for (int t = 0; t < tours + echauffement; ++t) {
    // Interleaved, the order swapped each round: neither profits from the other's cache.
    Mesure a, b;
    if (t % 2 == 0) {
      a = Lancer(programme, env);
      b = Lancer(nue, env);
    } else {
      b = Lancer(nue, env);
      a = Lancer(programme, env);
    }
    if (a.ms < 0 || b.ms < 0) {
      std::fprintf(stderr, "round %d: no marker (program %.1f, bare %.1f)\n", t, a.ms, b.ms);
      continue;
    }
    if (t < echauffement) continue;
    tp.push_back(a.ms);
    tn.push_back(b.ms);
    rapports.push_back(a.ms / b.ms);
    kp.push_back(a.ko);
    kn.push_back(b.ko);
    cp.push_back(a.cpu);
    cn.push_back(b.cpu);
  }
  fs::remove_all(maison, ec);
  if (tp.empty()) return 1;
  const std::string genre = argc > 5 ? argv[5] : "";
  std::printf("rounds %zu, extra store values %d%s\n", tp.size(), extras,
              genre == "texte"   ? ", bare window with a line of text"
              : genre == "menus" ? ", bare main window with the menu titles"
                                 : "");
  std::printf("drawn: program %.2f ms, bare window %.2f ms (medians); ratio of medians %.3f, median of paired ratios %.3f\n",
              Mediane(tp), Mediane(tn), Mediane(tp) / Mediane(tn), Mediane(rapports));
  // The processor time to that paint, steadier than the clock on a loaded machine.
  std::printf("processor time: program %.2f ms, bare window %.2f ms (medians); ratio %.3f\n", Mediane(cp),
              Mediane(cn), Mediane(cp) / Mediane(cn));
  std::printf("peak memory: program %lld kB, bare window %lld kB, difference %+lld kB\n", Mediane(kp), Mediane(kn),
              Mediane(kp) - Mediane(kn));
  return 0;
}

// The suite's labels and lines.
//
//   TVRQCustomLabel      a platform label whose caption can be drawn flat, raised or sunken
//                        (Style): raised text has a highlight above-left and a shadow
//                        below-right, sunken text the other way round.
//   TVRQNKTLabel         the palette-ready label (everything published).
//   TVRQDateTimeLabel    shows the current date and time in DisplayFormat (FormatDateTime
//                        letters; empty: "c", the short date and the long time), refreshed every
//                        UpdateInterval milliseconds of the application clock while Active.
//   TVRQTimeStatusLabel  shows the current time of one of the system's time zones (KeyName, a
//                        zone of the time-zone database; DisplayName, its display name; either
//                        sets the other), followed by the zone's abbreviation in effect when
//                        ShowZoneName. An empty KeyName is the system's own zone; a name the
//                        database does not know is kept as typed and the label says so.
//   TVRQMathLabel        a caption with superscripts and subscripts: "x^2", "x^{n+1}", "H_2O";
//                        a backslash takes the next character literally ("\^"), and the names
//                        \deg \pm \mu \times \div \cdot \half \quarter \sq \cube give the
//                        Windows-1252 symbols.
//   TVRQUrlLabel         a link: clicking it opens URL (http, https, mailto or file only) with
//                        the desktop's opener; any other address is refused with an error.
//   TVRQHLine, TVRQVLine, TVRQDLine
//                        a horizontal, a vertical and a diagonal rule, etched into the surface
//                        (lsLowered), standing out (lsRaised) or a plain line in Color (lsFlat).
#pragma once
#include <string>
#include <vector>

#include "platform/controls/Label.h"
#include "platform/rtl/DateTime.h"

class TTimer;

// How a label's caption is drawn.
enum TVRQLabelStyle : uint8_t { elsNormal, elsRaised, elsSunken };
VRQ_ENUM(TVRQLabelStyle, "elsNormal", "elsRaised", "elsSunken");

// How a rule is drawn.
enum TVRQLineStyle : uint8_t { lsLowered, lsRaised, lsFlat };
VRQ_ENUM(TVRQLineStyle, "lsLowered", "lsRaised", "lsFlat");

// Which corners a diagonal rule joins.
enum TVRQLineDirection : uint8_t { ldDown, ldUp };  // top-left to bottom-right, or bottom-left to top-right
VRQ_ENUM(TVRQLineDirection, "ldDown", "ldUp");

class TVRQCustomLabel : public TLabel {
  VRQ_CLASS(TVRQCustomLabel, TLabel)
 public:
  explicit TVRQCustomLabel(TComponent* AOwner);
  TVRQLabelStyle GetStyle() const { return FStyle; }
  void SetStyle(TVRQLabelStyle Value);

 protected:
  void Paint(TCanvas& Canvas) override;
  TVRQLabelStyle FStyle = elsNormal;
};

class TVRQNKTLabel : public TVRQCustomLabel {
  VRQ_CLASS(TVRQNKTLabel, TVRQCustomLabel)
 public:
  explicit TVRQNKTLabel(TComponent* AOwner) : TVRQCustomLabel(AOwner) {}
};

class TVRQDateTimeLabel : public TVRQCustomLabel {
  VRQ_CLASS(TVRQDateTimeLabel, TVRQCustomLabel)
 public:
  explicit TVRQDateTimeLabel(TComponent* AOwner);
  const std::string& GetDisplayFormat() const { return FDisplayFormat; }
  void SetDisplayFormat(const std::string& Value);
  bool GetActive() const { return FActive; }
  void SetActive(bool Value);
  Cardinal GetUpdateInterval() const { return FUpdateInterval; }
  // At least 10 ms.
  void SetUpdateInterval(Cardinal Value);
  // Shows the given local date and time.
  void ShowDateTime(TDateTime Value);
  // Shows the current moment (the clock calls it).
  virtual void Refresh();
  void Loaded() override;

 protected:
  void Tick(TObject* Sender);
  std::string FDisplayFormat;
  bool FActive = true;
  Cardinal FUpdateInterval = 1000;
  TTimer* FTimer = nullptr;  // owned as a component
};

class TVRQTimeStatusLabel : public TVRQDateTimeLabel {
  VRQ_CLASS(TVRQTimeStatusLabel, TVRQDateTimeLabel)
 public:
  explicit TVRQTimeStatusLabel(TComponent* AOwner);
  const std::string& GetKeyName() const { return FKeyName; }
  void SetKeyName(const std::string& Value);
  const std::string& GetDisplayName() const { return FDisplayName; }
  void SetDisplayName(const std::string& Value);
  bool GetShowZoneName() const { return FShowZoneName; }
  void SetShowZoneName(bool Value);
  // True when KeyName is empty (the system's zone) or names a zone of the database.
  bool ZoneKnown() const;
  // Shows the zone's time at a moment given in UTC.
  void ShowUTC(TDateTime UTC);
  void Refresh() override;
  // The zone's time and abbreviation at a moment given in UTC; false for an unknown zone.
  bool ZoneTime(TDateTime UTC, TDateTime& Local, std::string& Abbreviation) const;

  bool IsDisplayNameStored() const { return FKeyName.empty() && !FDisplayName.empty(); }

 private:
  std::string FKeyName;
  std::string FDisplayName;
  bool FShowZoneName = true;
};

class TVRQMathLabel : public TVRQCustomLabel {
  VRQ_CLASS(TVRQMathLabel, TVRQCustomLabel)
 public:
  explicit TVRQMathLabel(TComponent* AOwner);
  // One run of the caption at one level: 0 the base line, 1 superscript, -1 subscript.
  struct TRun {
    std::string Text;
    int Level = 0;
    bool operator==(const TRun&) const = default;
  };
  // The caption split into runs (adjacent runs of one level merged).
  static std::vector<TRun> Parse(const std::string& Text);
  // The caption's text without markup.
  std::string PlainText() const;
  // One line, no word wrap: the runs side by side.
  void AdjustBounds() override;

 protected:
  void Paint(TCanvas& Canvas) override;
};

class TVRQUrlLabel : public TVRQCustomLabel {
  VRQ_CLASS(TVRQUrlLabel, TVRQCustomLabel)
 public:
  explicit TVRQUrlLabel(TComponent* AOwner);
  const std::string& GetURL() const { return FURL; }
  void SetURL(const std::string& Value);
  // True for an address the label will open: http://, https://, mailto: or file: (any case),
  // something after the scheme, and no control characters or blanks.
  static bool IsOpenableUrl(const std::string& Url);
  // Opens URL with the desktop's opener; an address that is not openable, or an opener that
  // cannot be started, is reported with ErrorMsg. Returns true when the opener was started.
  bool Open();
  void Click() override;

  // The program that opens addresses, run with the address as its only argument (never through
  // a shell). Initially "xdg-open", found on PATH.
  static std::string Opener;

 private:
  std::string FURL;
};

// The base of the rules: a graphic control drawing one two-pixel line.
class TVRQCustomLine : public TGraphicControl {
  VRQ_CLASS(TVRQCustomLine, TGraphicControl)
 public:
  explicit TVRQCustomLine(TComponent* AOwner);
  TVRQLineStyle GetLineStyle() const { return FLineStyle; }
  void SetLineStyle(TVRQLineStyle Value);

 protected:
  // The two colours of the line: the first drawn above/left, the second below/right.
  void LineColors(TColor& First, TColor& Second) const;
  // The two lines across the middle of a horizontal or vertical rule.
  void PaintStraight(TCanvas& Canvas, bool Horizontal);
  TVRQLineStyle FLineStyle = lsLowered;
};

class TVRQHLine : public TVRQCustomLine {
  VRQ_CLASS(TVRQHLine, TVRQCustomLine)
 public:
  explicit TVRQHLine(TComponent* AOwner);

 protected:
  void Paint(TCanvas& Canvas) override;
};

class TVRQVLine : public TVRQCustomLine {
  VRQ_CLASS(TVRQVLine, TVRQCustomLine)
 public:
  explicit TVRQVLine(TComponent* AOwner);

 protected:
  void Paint(TCanvas& Canvas) override;
};

class TVRQDLine : public TVRQCustomLine {
  VRQ_CLASS(TVRQDLine, TVRQCustomLine)
 public:
  explicit TVRQDLine(TComponent* AOwner);
  TVRQLineDirection GetDirection() const { return FDirection; }
  void SetDirection(TVRQLineDirection Value);

 protected:
  void Paint(TCanvas& Canvas) override;
  TVRQLineDirection FDirection = ldDown;
};

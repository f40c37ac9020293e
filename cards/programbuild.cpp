// The one thing that differs between the card programs: their build number.
namespace cards {
extern const int kProgramBuild;
const int kProgramBuild = SCHEDONE_BUILD;
} // namespace cards

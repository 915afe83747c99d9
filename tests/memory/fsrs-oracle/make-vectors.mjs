// Writes tests/data/fsrs-vectors.json: review sequences scheduled by ts-fsrs (the version pinned
// in package.json) in long-term mode without fuzz, which tst_fsrsscheduler replays.
//   cd tests/memory/fsrs-oracle && npm ci && node make-vectors.mjs
// Reviews fall at 12:00 UTC on whole-day offsets, so ts-fsrs's elapsed days are our study days.
import { writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { createEmptyCard, FSRS, FSRSVersion, generatorParameters } from 'ts-fsrs';

if (!FSRSVersion.startsWith('v5.4.2 '))
  throw new Error(`the vectors come from ts-fsrs 5.4.2, not ${FSRSVersion}: run npm ci`);
const output = fileURLToPath(new URL('../../data/fsrs-vectors.json', import.meta.url));
const dayMs = 24 * 60 * 60 * 1000;
const firstDay = Date.UTC(2026, 0, 1, 12);
const retentions = Array.from({ length: 28 }, (_, i) => (70 + i) / 100); // 0.70 .. 0.97

// Mulberry32, so the random sequences are the same on every run.
function makeRandom(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function makeScheduler({ retention, maximumInterval, parameters }) {
  const props = { enable_short_term: false, enable_fuzz: false, request_retention: retention };
  if (maximumInterval !== undefined) props.maximum_interval = maximumInterval;
  if (parameters !== undefined) props.w = parameters;
  return new FSRS(generatorParameters(props));
}

// Runs one sequence. `nextStep(card, index)` returns [elapsedDays, grade] or null to stop.
// Each review is [elapsed days, grade, retrievability before it, [Again, Hard, Good, Easy]
// intervals offered, stability, difficulty, scheduled days, reviews, lapses].
function run(name, options, nextStep) {
  const f = makeScheduler(options);
  let day = 0;
  let card = createEmptyCard(new Date(firstDay));
  const reviews = [];
  for (let index = 0; ; ++index) {
    const step = nextStep(card, index);
    if (step === null) break;
    const [elapsed, grade] = step;
    day += elapsed;
    const now = new Date(firstDay + day * dayMs);
    const r = f.get_retrievability(card, now, false);
    const preview = f.repeat(card, now);
    const offered = [1, 2, 3, 4].map(g => preview[g].card.scheduled_days);
    const next = f.next(card, now, grade).card;
    if (next.stability !== preview[grade].card.stability || next.scheduled_days !== offered[grade - 1])
      throw new Error(`${name}: next and repeat disagree at review ${index}`);
    if (index > 0 && card.last_review && next.elapsed_days !== elapsed)
      throw new Error(`${name}: ts-fsrs counted ${next.elapsed_days} elapsed days, not ${elapsed}`);
    card = next;
    reviews.push([elapsed, grade, r, offered, card.stability, card.difficulty, card.scheduled_days,
                  card.reps, card.lapses]);
  }
  const sequence = { name, retention: options.retention };
  if (options.maximumInterval !== undefined) sequence.maximumInterval = options.maximumInterval;
  if (options.parameters !== undefined) sequence.parameters = options.parameters;
  sequence.reviews = reviews;
  return sequence;
}

// A fixed list of [elapsed days, grade] steps.
const steps = list => (card, index) => (index < list.length ? list[index] : null);
// Reviews on the due day with the given grades.
const onTime = grades => (card, index) =>
  index < grades.length ? [index === 0 ? 0 : card.scheduled_days, grades[index]] : null;

const sequences = [];

// The worked sequence of the reference notes.
sequences.push(run('worked sequence', { retention: 0.9 },
                   steps([[0, 3], [1, 3], [3, 3], [8, 1], [1, 2], [5, 3], [0, 4]])));

// First reviews of each grade at every retention, each followed by reviews on time, a lapse
// and the relearning after it.
for (const retention of retentions)
  for (const grade of [1, 2, 3, 4])
    sequences.push(run(`first review ${grade} at ${retention}`, { retention },
                       onTime([grade, 3, 3, 4, 1, 3, 2, 3])));

// Lapses: repeated Again, Again after long intervals, Again on the day of the first review.
for (const retention of [0.7, 0.8, 0.9, 0.97]) {
  sequences.push(run(`again and again at ${retention}`, { retention }, onTime([1, 1, 1, 1, 1, 1, 3])));
  sequences.push(run(`lapse after growth at ${retention}`, { retention },
                     onTime([4, 4, 4, 4, 1, 1, 3, 3, 1, 2])));
  sequences.push(run(`again late at ${retention}`, { retention },
                     steps([[0, 3], [30, 1], [200, 1], [2, 3], [1000, 1], [1, 1]])));
}

// Same-day reviews: every grade, several times on one day, after a first review and later on.
for (const retention of [0.7, 0.85, 0.9, 0.97]) {
  for (const grade of [1, 2, 3, 4])
    sequences.push(run(`same day ${grade} at ${retention}`, { retention },
                       steps([[0, 3], [0, grade], [0, grade], [5, 3], [0, grade], [0, 3], [2, grade]])));
  sequences.push(run(`same day mixed at ${retention}`, { retention },
                     steps([[0, 1], [0, 4], [0, 2], [0, 1], [1, 3], [0, 1], [0, 4], [10, 4], [0, 2]])));
}

// Long gaps, up to the stability ceiling of 36500 days and the maximum interval.
for (const retention of [0.7, 0.9, 0.97]) {
  sequences.push(run(`long gaps at ${retention}`, { retention },
                     steps([[0, 3], [365, 3], [1000, 2], [5000, 3], [36500, 4], [100000, 1], [3, 3]])));
  sequences.push(run(`easy to the ceiling at ${retention}`, { retention },
                     steps([[0, 4], [400, 4], [4000, 4], [40000, 4], [40000, 4], [40000, 3], [40000, 2],
                            [0, 1], [40000, 4]])));
  sequences.push(run(`on time to the ceiling at ${retention}`, { retention },
                     onTime(Array.from({ length: 14 }, (_, i) => (i % 3 === 2 ? 3 : 4)))));
}

// A lower maximum interval.
for (const maximumInterval of [7, 30, 365])
  sequences.push(run(`maximum interval ${maximumInterval}`, { retention: 0.9, maximumInterval },
                     steps([[0, 4], [10, 4], [30, 4], [400, 4], [400, 3], [400, 2], [0, 1], [1, 3]])));

// Parameters out of their ranges, which ts-fsrs clamps.
const defaults = [0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666,
                  0.796, 1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658,
                  0.1542];
const outOfRange = [
  [-1, 0.05, 200, 8.2956, 12, 5, 0, 0.9, 5, 2, 4, 6, 0.5, 1, 5, 1.5, 0.5, 3, 3, 1, 0.9],
  [0.5, 1, 3, 101, 0.5, 0.0005, 5, -1, -1, -1, 0, 0, 0, 0, -1, -1, 7, -1, -1, -1, 0.05],
];
outOfRange.forEach((parameters, i) => {
  for (const retention of [0.7, 0.9])
    sequences.push(run(`parameters out of range ${i + 1} at ${retention}`, { retention, parameters },
                       steps([[0, 1], [0, 3], [1, 3], [3, 2], [10, 4], [0, 1], [2, 3], [60, 3], [500, 1],
                              [1, 4]])));
});
if (defaults.length !== 21) throw new Error('the default parameters are 21');

// Random sequences: any grade, mostly on or near the due day, some early, same day or very late.
const random = makeRandom(20260101);
const pick = list => list[Math.floor(random() * list.length)];
for (let i = 0; i < 1200; ++i) {
  const retention = random() < 0.5 ? pick(retentions) : Math.round((0.7 + random() * 0.27) * 1e4) / 1e4;
  const length = 1 + Math.floor(random() * 30);
  const nextStep = (card, index) => {
    if (index >= length) return null;
    const u = random();
    const grade = u < 0.15 ? 1 : u < 0.3 ? 2 : u < 0.85 ? 3 : 4;
    if (index === 0) return [0, grade];
    const v = random();
    let elapsed;
    if (v < 0.1) elapsed = 0;
    else if (v < 0.2) elapsed = 1;
    else if (v < 0.3) elapsed = Math.floor(random() * card.scheduled_days);
    else if (v < 0.9) elapsed = Math.round(card.scheduled_days * (0.5 + random() * 1.5));
    else elapsed = Math.floor(Math.exp(random() * Math.log(40000)));
    return [elapsed, grade];
  };
  sequences.push(run(`random ${String(i + 1).padStart(4, '0')}`, { retention }, nextStep));
}

const header = {
  generator: `ts-fsrs ${FSRSVersion}, enable_short_term false, enable_fuzz false, make-vectors.mjs`,
  review: ['elapsedDays', 'grade', 'retrievabilityBefore', 'intervalsOffered', 'stability',
           'difficulty', 'scheduledDays', 'reviews', 'lapses'],
};
const lines = sequences.map(s => JSON.stringify(s));
const text = `${JSON.stringify(header).slice(0, -1)},"sequences":[\n${lines.join(',\n')}\n]}\n`;
writeFileSync(output, text);
const reviewCount = sequences.reduce((n, s) => n + s.reviews.length, 0);
console.log(`${sequences.length} sequences, ${reviewCount} reviews, ${text.length} bytes -> ${output}`);

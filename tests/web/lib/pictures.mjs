// Screenshots as a test compares them: each reduced to a coarse grid of colours, so that a shift of a few pixels
// counts little.

/// The grid's columns and rows: a tenth of a phone's CSS pixels each way.
export const kGridCells = [39, 84];

/// Runs in a page: the PNG picture, in base64, drawn smoothly onto the grid, as its RGBA bytes.
async function gridInPage(png, cells) {
  const image = new Image();
  image.src = `data:image/png;base64,${png}`;
  await image.decode();
  const canvas = new OffscreenCanvas(...cells);
  const context = canvas.getContext('2d');
  context.imageSmoothingQuality = 'high';
  context.drawImage(image, 0, 0, ...cells);
  return [...context.getImageData(0, 0, ...cells).data];
}

/// The picture's grid, made in `page`, any page that can draw: its cells' RGBA bytes, row by row.
export function pictureGrid(page, png) {
  return page.evaluate(gridInPage, png, kGridCells);
}

/// The mean difference of each colour channel, from 0 to 255, between two grids.
export function meanDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.length; i += 4) {
    for (let channel = 0; channel < 3; ++channel) sum += Math.abs(a[i + channel] - b[i + channel]);
  }
  return sum / ((a.length / 4) * 3);
}

/// How far a grid's colours spread: the mean difference of each colour channel from its mean. A picture of
/// one colour spreads 0.
export function colourSpread(grid) {
  const cells = grid.length / 4;
  let spread = 0;
  for (let channel = 0; channel < 3; ++channel) {
    let mean = 0;
    for (let i = channel; i < grid.length; i += 4) mean += grid[i] / cells;
    for (let i = channel; i < grid.length; i += 4) spread += Math.abs(grid[i] - mean) / (cells * 3);
  }
  return spread;
}
